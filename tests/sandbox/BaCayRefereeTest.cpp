// How the sandbox's Ba Cay referee ranks hands. The ids count ranks from the ace, and suits as spade, club, heart,
// diamond.
#include <gmock/gmock.h>

#include "sandbox/games/BaCayReferee.h"

namespace cardhall::sandbox {
namespace {

// "A9K" with suits "sdc": the ace of spades, nine of diamonds, king of clubs.
std::vector<Card> hand(std::string_view ranks, std::string_view suits) {
  constexpr std::string_view kRanks = "A23456789TJQK";
  constexpr std::string_view kSuits = "schd";
  std::vector<Card> cards;
  for (std::size_t i = 0; i < ranks.size(); ++i) {
    cards.push_back(Card::of(static_cast<int>(kRanks.find(ranks[i])), static_cast<int>(kSuits.find(suits[i]))));
  }
  return cards;
}

TEST(BaCayReferee, CountsPointsModuloTenWithTenForNought) {
  const std::tuple<const char*, int, int> cases[] = {
      {"A9K", 10, 2}, {"567", 8, 1}, {"TJQ", 10, 2}, {"A23", 6, 1}, {"777", 1, 3}, {"KKK", 10, 3},
  };
  for (const auto& [ranks, points, multiplier] : cases) {
    EXPECT_EQ(BaCayReferee::pointsOf(hand(ranks, "sch")), points) << ranks;
    EXPECT_EQ(BaCayReferee::multiplierOf(hand(ranks, "sch")), multiplier) << ranks;
  }
}

TEST(BaCayReferee, RanksASapFirstAndEqualPointsByTheBestCard) {
  const auto strength = [](std::string_view ranks, std::string_view suits) {
    return BaCayReferee::strengthOf(hand(ranks, suits));
  };
  EXPECT_GT(strength("222", "sch"), strength("A9K", "sch"));
  EXPECT_GT(strength("AAA", "sch"), strength("KKK", "sch"));
  EXPECT_GT(strength("A9K", "scd"), strength("567", "scd"));
  // Both ten points: the ace of diamonds is the best card of all.
  EXPECT_GT(strength("A27", "dsc"), strength("A36", "hsc"));
  // Points come before the cards.
  EXPECT_GT(strength("433", "shc"), strength("A23", "dsc"));
}

}  // namespace
}  // namespace cardhall::sandbox
