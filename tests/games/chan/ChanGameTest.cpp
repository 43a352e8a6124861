// Whole games of Chan as a scripted server tells them, with what each area holds after each step.
#include <gmock/gmock.h>

#include "games/phom_chan/chan/view/ChanCardPool.h"
#include "games/phom_chan/chan/view/ChiaBaiEffect.h"
#include "tests/games/chan/ChanScript.h"
#include "tests/support/TableDriver.h"

namespace cardhall::test::chan {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A second card of each of the kinds 0 to 18.
const std::vector<int> kSecondHand{1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 45, 49, 53, 57, 61, 65, 69, 73};

class ChanGame : public ::testing::Test, public TableDriver {
 protected:
  explicit ChanGame(Size window = kDefaultWindow)
      : TableDriver(game_id::kChan, makeListener<SocketListenerChan>, window) {}

  void step(const CPacket& packet) {
    receive(packet);
    run(0.5F);
  }

  static std::vector<int> without(std::vector<int> ids, std::initializer_list<int> gone) {
    for (const int id : gone) std::erase(ids, id);
    return ids;
  }

  void expectClearTable() {
    for (const int chair : {0, 1, 2, 3}) {
      EXPECT_THAT(rowIds(chair), IsEmpty()) << chair;
      EXPECT_THAT(eatenIds(chair), IsEmpty()) << chair;
    }
    EXPECT_THAT(handIds(), IsEmpty());
    EXPECT_FALSE(table().getPile().isVisible());
  }

  // The opening: the dealing, the gathering and the first dealer's draw, which this player makes when it is theirs.
  void open(int dealer, int card, int firstPlayer, const std::string& screen = "") {
    receive(gameStart(dealer));
    run(4.4F);
    EXPECT_EQ(table().getDealing().getPileCount(), 5);
    if (!screen.empty()) saveScreen(screen);
    if (dealer == 0) {
      tapPicture("btn_boc_active.png");
      EXPECT_THAT(takePackets(), ElementsAre(sent(ChanCommand::BocCai, Byte(0))));
    }
    receive(bocCai(card, firstPlayer));
    run(1.2F);
    if (!screen.empty()) saveScreen(screen + "-cut");
    run(1.2F);
    EXPECT_TRUE(table().getDealing().getChildren().empty());
  }

  // Every area of every seat holds cards: rows, eaten pairs, the fan and a foul in place of a name.
  void playToAFullTable(const std::string& screen) {
    join(seated({1, 1, 1, 1}, 0, 100));
    run(0.5F);
    saveScreen(screen + "-waiting");
    open(0, 17, 1, screen + "-deal");
    fillEveryArea([this](const CPacket& packet) { step(packet); });
    EXPECT_THAT(eatenIds(0), ElementsAre(76, 86, 4, 9, 16, 17, 20, 21));
    saveScreen(screen + "-play");
  }
};

class ChanWideGame : public ChanGame {
 protected:
  ChanWideGame() : ChanGame({1920, 1080}) {}
};

class ChanTallGame : public ChanGame {
 protected:
  ChanTallGame() : ChanGame({1280, 960}) {}
};

TEST_F(ChanGame, FillsEveryAreaOfTheTable) { playToAFullTable("chan-full"); }
TEST_F(ChanWideGame, FillsEveryAreaOfAWideTable) { playToAFullTable("chan-wide"); }
TEST_F(ChanTallGame, FillsEveryAreaOfATallTable) { playToAFullTable("chan-tall"); }

TEST_F(ChanGame, PlaysTwoGamesAtOneTable) {
  join(seated({1, 1, 1, 1}, 0, 100));
  run(0.5F);
  saveScreen("chan-waiting");
  table().getController().ready();
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::StartGame)));

  open(0, 17, 1, "chan-deal");
  step(hand(kFirstHand));
  EXPECT_EQ(handIds(), kFirstHand);
  EXPECT_TRUE(table().getPile().isVisible());

  // Chair 1 draws; chair 2 eats that card with one of its own.
  step(turn(1));
  step(drawn(1, 73));
  EXPECT_THAT(rowIds(1), ElementsAre(73));
  step(turn(2));
  step(eaten(1, 2, 73, 74));
  EXPECT_THAT(rowIds(1), IsEmpty());
  EXPECT_THAT(eatenIds(2), ElementsAre(74, 73));
  step(thrown(2, 3, 80));
  EXPECT_THAT(rowIds(3), ElementsAre(80));

  // The player draws from the pile, then eats chair 3's eight with an eight of another suit (a "ca"), and throws.
  step(turn(0, true));
  tapPicture("btn_boc_active.png");
  EXPECT_THAT(takePackets(), ElementsAre(sent(ChanCommand::BocLoc)));
  step(drawn(0, 81));
  EXPECT_THAT(rowIds(0), ElementsAre(81));
  step(eaten(3, 0, 80, 76));
  EXPECT_THAT(rowIds(3), IsEmpty());
  EXPECT_THAT(eatenIds(0), ElementsAre(76, 80));
  step(thrown(0, 1, 0));
  EXPECT_EQ(handIds(), without(kFirstHand, {76, 0}));
  EXPECT_THAT(rowIds(1), ElementsAre(0));

  // A foul is named in place of the thrower's name; a chiu from the server changes nothing by itself.
  step(turn(3));
  step(thrown(3, 0, 90, 9));
  EXPECT_TRUE(findText("Bỏ chắn đánh chắn"));
  EXPECT_THAT(rowIds(0), ElementsAre(81, 90));
  step(serverPacket(ChanCommand::Chiu, Byte(1), Byte(10), Bool(false)));
  EXPECT_EQ(table().getTurnChair(), 3);
  step(drawn(3, 91));
  step(won(2));
  EXPECT_EQ(table().getTurnChair(), 2);
  saveScreen("chan-play");

  step(serverPacket(TableCommand::GameEnd));
  expectClearTable();
  EXPECT_FALSE(table().getController().isPlaying());

  // The second game: chair 1 deals, chair 3 plays first.
  open(1, 33, 3);
  step(hand(kSecondHand));
  EXPECT_EQ(handIds(), kSecondHand);
  step(turn(3));
  step(thrown(3, 0, 2));
  step(turn(0, false));
  EXPECT_FALSE(table().getPile().canBoc());
  step(eaten(0, 0, 2, 1));
  EXPECT_THAT(eatenIds(0), ElementsAre(1, 2));
  step(thrown(0, 1, 5));
  EXPECT_EQ(handIds(), without(kSecondHand, {1, 5}));
  EXPECT_THAT(rowIds(1), ElementsAre(5));
  step(serverPacket(ChanCommand::NotifyHoa));
  step(serverPacket(TableCommand::GameEnd));
  expectClearTable();
  EXPECT_THAT(takePackets(), IsEmpty());
  EXPECT_THAT(takeSounds(), IsEmpty());
}

}  // namespace
}  // namespace cardhall::test::chan
