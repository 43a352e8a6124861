// Getting a seat from the sandbox and getting it back, whatever the game.
#include <fstream>

#include <gmock/gmock.h>

#include "com/security/network/SocketEV.h"
#include "core/model/UserVO.h"
#include "engine/assets/FileUtils.h"
#include "games/table/TableSlot.h"
#include "lobby/GameCatalogue.h"
#include "lobby/quickjoin/QuickJoinLobby.h"
#include "sandbox/Sandbox.h"
#include "sandbox/room/Referee.h"
#include "tests/app/BareTable.h"
#include "tests/support/AppDriver.h"
#include "tests/support/Environment.h"
#include "tests/support/TableDriver.h"

namespace cardhall::test {
namespace {

// Plays no part in the game: starting does nothing, requests are ignored, and both views are a
// bare command without a body. The tests can then look at the seat alone, with no turns or results
// to disturb it.
class EndlessGame : public sandbox::Referee {
 public:
  using Referee::Referee;

  void startGame() override {}
  void onRequest(int, sandbox::Request&) override {}
  sandbox::Message snapshot(int) const override { return sandbox::Message(TableCommand::TableInfoReconnect); }
  sandbox::Message watcherView(int) const override { return sandbox::Message(TableCommand::ViewInfo); }
};

// The loop takes each game by reference, because a copy would leave the options' catalogue with
// its own referees.
void playEndlessGames(sandbox::Options& options) {
  for (auto& game : options.catalogue.games) {
    game.makeReferee = [](sandbox::Room& room) { return std::make_unique<EndlessGame>(room); };
  }
}

// Construction ends with the request for a seat already made. The plain listener is put into the
// shared GameCatalogue::games before the lobby is entered, so the table that opens later is built
// with it.
class Seated : public AppDriver {
 public:
  explicit Seated(std::uint32_t seed = 1) : AppDriver({.seed = seed, .setUpSandbox = playEndlessGames}) {
    for (GameEntry& game : GameCatalogue::games) game.createListener = makeListener<BareTableListener>;
    enterLobby(game_id::kTienLenTT);
    sitDown(1);
  }
};

TEST(Seat, IsTakenBackAfterALossAtTheGamesOwnServer) {
  Seated app;
  EXPECT_THAT(app.takePackets(), ::testing::Contains(sent(LobbyCommand::QuickJoin, Byte(1))));
  app.run(10);
  // The room's address is kept for comparison only. Finding the same one after the cut shows that
  // the player came back to the old seat and was not given a new room of the same game.
  const sandbox::Room* room = app.sandbox().room(UserVO::userId);

  app.sandbox().cut();
  ASSERT_TRUE(app.showsDialog("c_m2005"));
  app.tapOk();
  ASSERT_TRUE(app.runUntil([&app] { return app.isAtTable(); }));
  EXPECT_EQ(SocketEV::getInstance().gameName, game_id::kTienLenTT);
  EXPECT_EQ(app.sandbox().room(UserVO::userId), room);
  EXPECT_FALSE(app.isBusy());
}

// The seat ends the quick join's wait as it arrives, however late. The lobby's exit would end it too, but only once the
// table has slid in: a seat that comes within the slide of the wait's end would have the table greeted by the wait's
// time-out.
TEST(Seat, EndsTheQuickJoinsWaitAsItComes) {
  // Starts from a plain AppDriver, as Seated would have asked for its seat before the delay could
  // be set.
  AppDriver app({.setUpSandbox = playEndlessGames});
  app.enterLobby(game_id::kSam);
  // Set once the lobby is entered, so only what follows is slowed. The answer then comes a quarter
  // of a second before the wait runs out.
  app.setGameServerDelay(QuickJoinLobby::kQuickJoinTimeOut - 0.25F);
  app.tapBetLevel(1);
  ASSERT_TRUE(app.isBusy());

  ASSERT_TRUE(app.runUntil([] { return TableSlot::getInstance().isOpen(); }));
  EXPECT_FALSE(app.isBusy());
  app.setGameServerDelay(0);
  ASSERT_TRUE(app.runUntil([&app] { return app.isAtTable(); }));
  // One second outlasts the quarter second that was left, so a time-out still pending would have
  // shown its dialog by now.
  app.run(1);
  EXPECT_EQ(app.dialogText(), "");
  // Earlier packets are dropped here, so the exit found below must come from the tap.
  app.takePackets();
  app.tapPicture("back_icon.png");
  EXPECT_THAT(app.takePackets(), ::testing::Contains(sent(TableCommand::UserExitRoom)));
}

TEST(Seat, HearsTheSameInEveryFrameForTheSameSeed) {
  const TemporaryFolder folder;
  const auto journalOf = [path = folder.path() + "/journal"](std::uint32_t seed) {
    // Each run gets a process of its own, so singletons such as SocketEV start afresh. Memory is
    // not shared between the two, which is why the journal travels through a file.
    runInOwnProcess([&] {
      Seated app(seed);
      std::ofstream journal(path);
      for (int frame = 0; frame < 1200; ++frame) {
        app.runFrame();
        const ConnectionStatistics now = SocketEV::getInstance().getStatistics();
        journal << now.bytesSent << ' ' << now.bytesReceived << ' ' << now.queuedFrames << '\n';
      }
    });
    return readFile(path);
  };
  const auto first = journalOf(1);
  // Comparing inside EXPECT_TRUE keeps a failure short, where EXPECT_EQ would print both journals
  // of 1200 lines.
  EXPECT_TRUE(first == journalOf(1));
  // Without a differing seed, a journal that ignored the seed altogether would pass too.
  EXPECT_FALSE(first == journalOf(2));
}

}  // namespace
}  // namespace cardhall::test
