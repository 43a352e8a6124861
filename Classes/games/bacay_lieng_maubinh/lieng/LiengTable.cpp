/*
 * Converts what the messages carry into values that the view can draw; a point or card out of
 * range becomes an empty value rather than an error.
 */
#include "games/bacay_lieng_maubinh/lieng/LiengTable.h"

namespace cardhall {
namespace {

template <class Cards, class Convert>
std::vector<MaybeCard> convertHand(const Cards& cards, Convert convert) {
  std::vector<MaybeCard> hand;
  for (const auto& card : cards) {
    // Cards past the third are dropped, while a shorter hand stays short.
    if (hand.size() == kLiengHandSize) break;
    hand.push_back(convert(card));
  }
  return hand;
}

}  // namespace

// The index of an amount is the stop that sendRaise takes: a table bet of 100 gives 100, 200, 500
// and 1000.
std::vector<Gold> getRaiseAmounts(Gold tableBet) {
  std::vector<Gold> amounts;
  amounts.reserve(kLiengRaiseStops.size());
  for (const int times : kLiengRaiseStops) amounts.push_back(multiplyGold(tableBet, times));
  return amounts;
}

std::optional<LiengHandPoint> toHandPoint(int point) {
  return point >= 1 && point <= kLiengHandPointCount ? std::optional(static_cast<LiengHandPoint>(point)) : std::nullopt;
}

std::vector<MaybeCard> toHand(const std::vector<LiengCardLogic>& cards) {
  return convertHand(cards, [](const LiengCardLogic& card) { return card.toCard(); });
}

std::vector<MaybeCard> toHand(const LiengHand& cards) {
  return convertHand(cards,
                     [](const std::optional<LiengCardLogic>& card) { return card ? card->toCard() : std::nullopt; });
}

}  // namespace cardhall
