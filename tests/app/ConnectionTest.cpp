// The life of a connection to the sandbox's game server, as the player sees it.
#include <gmock/gmock.h>

#include "com/security/network/SocketEV.h"
#include "core/model/UserVO.h"
#include "lobby/GameCatalogue.h"
#include "sandbox/Sandbox.h"
#include "tests/support/AppDriver.h"

namespace cardhall::test {
namespace {

// Each test gets a new fixture, and with it a new driver and sandbox.
class Connection : public ::testing::Test, public AppDriver {
 protected:
  void leaveLobby() {
    tapPicture("back_icon.png");
    waitFor("the login scene", [this] { return isAtLoginScene(); });
  }

  // Nothing of what happened before spoils the next visit.
  void expectHealthyVisit() {
    enterLobby(game_id::kSam);
    // Longer than the 62 seconds within which a silent server is given up, so a ping or timeout
    // left over from the earlier connection would show itself here.
    run(70);
    EXPECT_TRUE(isInLobby());
    EXPECT_EQ(dialogText(), "");
  }
};

TEST_F(Connection, ReachesTheLobbyOfEveryGameAndComesBack) {
  int visits = 0;
  for (const GameEntry& game : GameCatalogue::games) {
    if (!game.createListener) continue;
    SCOPED_TRACE(game.id);
    enterLobby(game.id);
    EXPECT_TRUE(findText(textOf(game.titleKey)));
    EXPECT_EQ(UserVO::gold, sandbox().gold(UserVO::userId));
    leaveLobby();
    EXPECT_EQ(dialogText(), "");
    ++visits;
  }
  EXPECT_EQ(visits, 7);
  // One connection for each visit: none is opened twice or reused.
  EXPECT_EQ(sandbox().traffic().connections, visits);
  EXPECT_FALSE(hasLogged(UserVO::getToken()));
}

TEST_F(Connection, IsRefused) {
  sandbox().setRefusingConnections(true);
  tapGame(game_id::kSam);
  EXPECT_TRUE(showsDialog("c_m1015"));
  // The refusal must also end the handshake's time limit, or its own dialog would follow the first
  // one.
  EXPECT_FALSE(isBusy() || showsDialog("c_m120", 15));
  tapOk();

  sandbox().setRefusingConnections(false);
  expectHealthyVisit();
}

TEST_F(Connection, LogsOutWhenTheServerNoLongerKnowsTheToken) {
  sandbox().expireTokens();
  tapGame(game_id::kSam);
  ASSERT_TRUE(showsDialog("c_m1012"));
  tapOk();
  // The logout empties the token, so the test has to sign in again before it can visit a lobby.
  EXPECT_EQ(UserVO::getToken(), "");

  signInAsGuest();
  expectHealthyVisit();
}

TEST_F(Connection, GivesUpOnASilentServerAfterPingingIt) {
  enterLobby(game_id::kSam);
  sandbox().setSilent(true);
  // Brackets the limit: after 55 seconds the player is still in the lobby and a ping has gone out,
  // and 7 seconds later the connection has been given up.
  run(55);
  EXPECT_TRUE(isInLobby());
  EXPECT_THAT(sandbox().payloads(static_cast<int>(LobbyCommand::PingPong)), ::testing::Contains(hex("00 01 20")));
  run(7);
  EXPECT_TRUE(isAtLoginScene());
  EXPECT_FALSE(sandbox().traffic().isOpen);

  sandbox().setSilent(false);
  expectHealthyVisit();
}

TEST_F(Connection, TimesOutWhenTheHandshakeIsNotAnswered) {
  sandbox().setSilent(true);
  tapGame(game_id::kSam);
  EXPECT_TRUE(isBusy());
  ASSERT_TRUE(showsDialog("c_m120", 6));
  tapOk();

  sandbox().setSilent(false);
  expectHealthyVisit();
}

TEST_F(Connection, IsKicked) {
  enterLobby(game_id::kSam);
  sandbox().kick(1);
  ASSERT_TRUE(showsDialog("c_m1024"));
  EXPECT_TRUE(isAtLoginScene());
  tapOk();
  expectHealthyVisit();
}

TEST_F(Connection, IsClosedByTheServer) {
  enterLobby(game_id::kSam);
  sandbox().closeWithNotice();
  ASSERT_TRUE(runUntil([this] { return isAtLoginScene(); }));
  expectHealthyVisit();
}

TEST_F(Connection, SurvivesACutAtEveryStepOfTheHandshake) {
  // The cut comes after 0 to 7 answers, so it falls before the first one as well as between later
  // ones. Popups are closed each time because the next round taps a game on the login scene again.
  for (int answers = 0; answers < 8; ++answers) {
    SCOPED_TRACE(answers);
    tapGame(game_id::kSam);
    sandbox().cut(answers);
    run(1);
    EXPECT_TRUE(isAtLoginScene());
    EXPECT_FALSE(isBusy() || SocketEV::getInstance().isConnecting());
    closePopups();
  }
  expectHealthyVisit();
}

}  // namespace
}  // namespace cardhall::test
