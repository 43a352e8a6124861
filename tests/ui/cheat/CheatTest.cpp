/*
 * Checks which packets the cheat codes and the cheat panel send in different games, and that the
 * preset deals could come from a real deck. The choice follows `transport.gameName` at the moment
 * of the call, so tests switch games by changing that name alone. Taking packets empties the inbox
 * for the next check.
 */
#include <set>

#include "engine/widgets/Menu.h"
#include "tests/ui/TableKitFixture.h"
#include "ui/cheat/CheatEngine.h"
#include "ui/cheat/CheatLayer.h"
#include "ui/cheat/PresetDeals.h"

namespace cardhall::test {
namespace {

using testing::ElementsAre, testing::IsEmpty;

using Cheat = TableKitFixture;

SentPacket deal(const PresetDeal& cards) { return sent(9000, list<Int>(cards)); }

// Binh takes the amount as a Long and an Int, the other games here as three Longs. A code without
// a number counts as 0, a card preset that does not exist sends Short(0), and a code must open the
// text: "a -c1" sends nothing.
TEST_F(Cheat, ACodeSendsWhatTheConnectedGameUnderstands) {
  struct Case {
    const char* game;
    const char* text;
    std::vector<SentPacket> packets;
  };
  connectTo(game_id::kSam);
  for (const Case& each : std::vector<Case>{
           {"TienLenDL", "-gold -5000", {sent(9001, Long(-5000), Long(0), Long(0))}},
           {"Binh", "-gold -5000", {sent(9001, Long(-5000), Int(0))}},
           {"Lieng", "-gold", {sent(9001, Long(0), Long(0), Long(0))}},
           {"TienLenDL", "-c3", {deal(TLMNConfigCard::getConfigcards(3))}},
           {"TienLenDL", "-c 99", {sent(9000, Short(0))}},
           {"Binh", "-c1", {deal({1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 45, 49})}},
           {"BaCay", "-c4", {deal(PhomConfigCards::getConfigCards(4))}},
           {"TienLenTT", "-c", {deal(PhomConfigCards::getConfigCards(0))}},
           {"Binh", "-g", {}},
           {"Binh", "a -c1", {}},
       }) {
    transport.gameName = each.game;
    CheatEngine::sendCheatCode(each.text);
    EXPECT_EQ(peer.takePackets(), each.packets) << each.game << ' ' << each.text;
  }
}

// Unlike the typed `-c4`, which takes BaCay's deal from PhomConfigCards, `cheatCard(4)` sends six
// cards of the game's own.
TEST_F(Cheat, BaCayHasPresetsOfItsOwnAndSamHasNone) {
  connectTo(game_id::kSam);
  CheatEngine::cheatCard(4);
  EXPECT_THAT(peer.takePackets(), IsEmpty());
  transport.gameName = game_id::kBaCay;
  CheatEngine::cheatCard(4);
  CheatEngine::cheatLevel(9);
  EXPECT_THAT(peer.takePackets(), ElementsAre(deal({2, 3, 1, 34, 35, 32}), sent(9001, Long(0), Long(0), Long(9))));
}

TEST(Presets, DealRealCardsOnceEach) {
  struct Game {
    PresetDeal (*get)(int);
    int deckSize;
    int presetCount;
  };
  for (const Game& game :
       {Game{TLMNConfigCard::getConfigcards, 52, 28}, Game{MBConfigCards::getConfigCards, 52, 31},
        Game{BaCayConfigCards::getConfigCards, 36, 16}, Game{PhomConfigCards::getConfigCards, 52, 16}}) {
    // A set counts distinct deals, so a number that repeats another preset's cards adds nothing to
    // the total.
    std::set<PresetDeal> deals;
    // The range goes below 0 and beyond the largest preset count, 31; a number that yields an
    // empty deal is skipped.
    for (int preset = -1; preset < 40; ++preset) {
      const PresetDeal cards = game.get(preset);
      if (cards.empty()) continue;
      deals.insert(cards);
      EXPECT_EQ(std::set(cards.begin(), cards.end()).size(), cards.size()) << preset;
      EXPECT_THAT(cards, testing::Each(testing::AllOf(testing::Ge(0), testing::Lt(game.deckSize)))) << preset;
    }
    EXPECT_EQ(std::ssize(deals), game.presetCount);
  }
  EXPECT_EQ(TLMNConfigCard::getConfigcards(2).front(), 41);
  EXPECT_THAT(TLMNConfigCard::getConfigcards(14), testing::Not(testing::Contains(2)));
}

// Each tap sends two packets, and the change in gold has to precede the 1007 for the balance.
TEST_F(Cheat, ThePanelAsksForMoneyAndThenForTheBalance) {
  connectTo(game_id::kSam);
  tap(show(Menu::create())->addAt(CheatGui::createCheatButton(), {25, 25}));
  saveScreen("cheat");
  tapPicture("countdown/2.png");
  tapPicture("lose_3.png");
  EXPECT_THAT(peer.takePackets(), ElementsAre(sent(9001, Long(10'000), Long(0), Long(0)), sent(1007),
                                              sent(9001, Long(-10'000'000), Long(0), Long(0)), sent(1007)));
  tapPicture("icon_close.png");
  EXPECT_FALSE(find<CheatLayer>());
}

}  // namespace
}  // namespace cardhall::test
