// The connection to a game's server lost after every packet of a whole game, and ended by a kick, a closing notice or
// silence at a few moments of one. Each time the player comes back the way the screens offer, and plays a game to its
// end with the gold of the sandbox's books.
//
// A run is a fresh client in a process of its own, on the game's seed, so that it hears just what the measured game
// sent up to the fault. An ordinary run tries a few seeded indices; CARDHALL_SOAK=long tries every one, and
// CARDHALL_SOAK_AT=K only the index K, to look again at one that failed.
#include <cstdlib>
#include <fstream>
#include <random>
#include <set>
#include <string_view>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "com/security/network/SocketEV.h"
#include "core/model/RoomVO.h"
#include "core/model/TaiXiuVO.h"
#include "core/model/UserVO.h"
#include "engine/assets/FileUtils.h"
#include "engine/scene/Director.h"
#include "games/xocdia_taixiu/taixiu/MiniGameButton.h"
#include "games/xocdia_taixiu/taixiu/view/TX_GameView.h"
#include "lobby/login/LoginView.h"
#include "sandbox/Sandbox.h"
#include "sandbox/games/TaiXiu.h"
#include "sandbox/room/Room.h"
#include "tests/players/BaCayPlayer.h"
#include "tests/players/Ledger.h"
#include "tests/players/MauBinhPlayer.h"
#include "tests/players/SheddingPlayer.h"
#include "tests/players/TaiXiuPlayer.h"
#include "tests/players/XocDiaPlayer.h"
#include "tests/support/Environment.h"

namespace cardhall::test {
namespace {

bool isLong() {
  const char* soak = std::getenv("CARDHALL_SOAK");
  return soak && std::string_view(soak) == "long";
}

constexpr Gold kPlentyOfGold = 1'000'000'000;
// The server's kick for a player idle too long, and the message that names it.
constexpr int kIdleKick = 1;
constexpr char kIdleKickText[] = "c_m1024";
constexpr char kRetryText[] = "c_m2005";
constexpr char kConnectionFailedText[] = "c_m1015";
constexpr char kClosedInLoginText[] = "c_m3021";
// The silence that a table tolerates, and the board on its own connection.
constexpr float kTableSilence = 20;
constexpr float kBoardSilence = 15;
// The watchdog ticks once a second.
constexpr float kTick = 1;

enum class Fault { Cut, Kick, Close, Silence };

struct Game {
  const char* name;
  const char* gameId;
  std::optional<int> mode;
  int bots;
  std::uint32_t seed;
  // From any moment at the table to the end of a game that the player is dealt into. Null for the board.
  bool (*play)(AppDriver&);
};

void PrintTo(const Game& game, std::ostream* out) { *out << game.name; }

bool isBoard(const Game& game) { return game.play == nullptr; }

// What the player sees, for a failure's message.
std::string whereIs(const AppDriver& app) {
  const char* screen = app.isAtTable()        ? "at the table"
                       : app.isInLobby()      ? "in the lobby"
                       : app.isAtLoginScene() ? "at the login scene"
                                              : "between screens";
  return fmt::format("{}, dialog \"{}\", reason {}, interrupted \"{}\"", screen, app.dialogText(),
                     RoomVO::outRoomReason, SocketEV::getInstance().interruptedGame);
}

// Calls every raise; the turn always offers a call.
bool playLieng(AppDriver& app) {
  const sandbox::Room* room = findRoom(app);
  if (!room) return false;
  const int finished = room->gamesFinished();
  return app.runUntil(
      [&] {
        if (const auto call = app.findPicture("followbtn.png")) app.tap(call);
        const sandbox::Room* now = findRoom(app);
        return !now || now->gamesFinished() > finished;
      },
      600);
}

// The Tai Xiu board over the picker, on its own connection.
namespace board {

constexpr Gold kBet = 5'000;

Ref<TX_GameView> find(AppDriver& app) { return TaiXiuPlayer(app).board(); }
sandbox::TaiXiu& game(AppDriver& app) { return TaiXiuPlayer(app).game(); }
bool open(AppDriver& app) { return TaiXiuPlayer(app).openBoard(); }
Gold headerGold(AppDriver& app) { return TaiXiuPlayer(app).headerGold(); }

// On the player's seat over a table, else in the header.
Gold shownGold(AppDriver& app) {
  if (!app.isAtTable()) return headerGold(app);
  const auto shown = getShownGold();
  return shown.contains(UserVO::userId) ? shown.at(UserVO::userId) : -1;
}

bool isGoldAsInBooks(AppDriver& app) {
  const Gold books = app.sandbox().gold(UserVO::userId);
  return UserVO::gold == books && shownGold(app) == books;
}

// Until `isDone`, or until the board has gone; true only in the first case.
bool waitOnBoard(AppDriver& app, const std::function<bool()>& isDone, float limit) {
  return app.runUntil([&] { return !find(app) || isDone(); }, limit) && find(app) && isDone();
}

// Bets on Tai in the next roll that leaves time to, and waits for its dice and the gold they bring.
bool playRoll(AppDriver& app) {
  const auto canBet = [&] {
    return TaiXiuVO::turnType == TaiXiuPhase::Betting && game(app).phase() == sandbox::TaiXiu::Phase::Betting &&
           game(app).secondsLeft() >= TaiXiuPlayer::kSecondsToBet;
  };
  if (!waitOnBoard(app, canBet, 60)) return false;
  app.run(0.5F);
  const Gold before = app.sandbox().gold(UserVO::userId);
  if (!find(app)) return false;
  app.tap(find(app)->betBox(TaiXiuSide::Tai));
  app.tapText("5K");
  app.tapPicture(TaiXiuPlayer::kOkButton);
  return waitOnBoard(
             app, [&] { return app.sandbox().gold(UserVO::userId) == before - kBet; }, 5) &&
         waitOnBoard(
             app, [] { return TaiXiuVO::turnType == TaiXiuPhase::Result; }, 40) &&
         waitOnBoard(
             app, [&] { return app.findPicture(TaiXiuPlayer::kSumPlate) && isGoldAsInBooks(app); }, 30);
}

}  // namespace board

// Up to the moment from which the game's packets are counted: the table has slid in, or the board has loaded.
int arrive(AppDriver& app, const Game& game) {
  if (isBoard(game)) {
    if (!board::open(app)) fail("The board did not open.");
  } else {
    app.enterLobby(game.gameId);
    // So that nobody runs short of gold in the games that follow.
    app.sandbox().setGold(UserVO::userId, kPlentyOfGold);
    app.sandbox().planNextTable({.seat = 1, .bots = game.bots, .mode = game.mode});
    app.sitDown();
  }
  return app.sandbox().traffic().packetsSent;
}

// To the end of a game in which the player is dealt in, with each seat's gold as the books have it.
bool finishGame(AppDriver& app, const Game& game) {
  if (isBoard(game)) return board::playRoll(app);
  const sandbox::Room* room = findRoom(app);
  if (!room) return false;
  const int finished = room->gamesFinished();
  if (!game.play(app)) return false;
  return app.runUntil(
      [&] {
        const sandbox::Room* now = findRoom(app);
        return now && now->gamesFinished() > finished && isGoldAsInLedger(app);
      },
      5);
}

// A client whose connection meets a fault once the sandbox has sent it so many more packets, whatever the player is
// doing meanwhile.
class FaultyApp : public AppDriver {
 public:
  explicit FaultyApp(std::uint32_t seed) : AppDriver({.seed = seed}) {}

  // Pictures of the way back go to build/screens under this prefix; none while it is empty.
  std::string pictures;
  void picture(std::string_view moment) {
    if (!pictures.empty()) saveScreen(fmt::format("{}-{}", pictures, moment));
  }

  // The silence lasts until speakAgain().
  void fallSilent() { sandbox().setSilent(true); }
  void speakAgain() { sandbox().setSilent(false); }
  // Since the client last heard from the server on the connection that is open, or on the last one.
  float quietFor() const { return quietFor_; }

  void strikeAfter(Fault fault, int packets) {
    // The sandbox counts a cut to the packet; the others wait for the frame that sees the count.
    if (fault == Fault::Cut) return sandbox().cut(packets);
    pending_ = fault;
    target_ = sandbox().traffic().packetsSent + packets;
  }

 protected:
  void beforeFrame(float elapsed) override {
    AppDriver::beforeFrame(elapsed);
    listen(elapsed);
    if (!pending_ || sandbox().traffic().packetsSent < target_) return;
    switch (*std::exchange(pending_, std::nullopt)) {
      case Fault::Kick: return sandbox().kick(kIdleKick);
      case Fault::Close: return sandbox().closeWithNotice();
      case Fault::Silence: return fallSilent();
      case Fault::Cut: return;
    }
  }

 private:
  void listen(float elapsed) {
    const SocketEV& transport = SocketEV::getInstance();
    if (!transport.isConnecting()) return;
    // The watchdog hears a frame when it is handed on, which may be some ticks after it arrived.
    const ConnectionStatistics now = transport.getStatistics();
    const auto heard = std::pair(now.bytesReceived, now.queuedFrames);
    quietFor_ = heard == heard_ ? quietFor_ + elapsed : 0;
    heard_ = heard;
  }

  float quietFor_ = 0;
  std::pair<std::size_t, std::size_t> heard_;
  std::optional<Fault> pending_;
  int target_ = 0;
};

// The player goes on playing until the fault takes the table or the board away.
void playUntilGone(AppDriver& app, const Game& game) {
  constexpr int kGamesAtMost = 3;
  if (isBoard(game)) {
    for (int roll = 0; roll < kGamesAtMost && board::find(app); ++roll) board::playRoll(app);
    return;
  }
  for (int played = 0; played < kGamesAtMost && app.isAtTable(); ++played) {
    try {
      game.play(app);
    } catch (const std::logic_error&) {
      // A player that reaches for a chip or a door that went with the table.
      if (app.isAtTable()) throw;
    }
  }
}

// The watchdog of the screen on stage ends a silence in that screen's own time, and the player hears of it.
void expectSilenceNoticed(FaultyApp& app, const Game& game) {
  const float limit = isBoard(game) ? kBoardSilence : kTableSilence;
  ASSERT_TRUE(app.showsDialog(isBoard(game) ? kConnectionFailedText : kRetryText, limit + 2 * kTick)) << whereIs(app);
  // A tick takes off the whole second since the last, even when a frame came within it; and the driver sees the
  // traffic between frames.
  EXPECT_GE(app.quietFor(), limit - kTick - 2 * kFrame);
  EXPECT_LE(app.quietFor(), limit + kTick);
  EXPECT_TRUE(app.isAtLoginScene());
  app.speakAgain();
}

// From the fault back to the board, as a player would: the board was taken away, and the floating button opens it
// again.
void comeBackToBoard(FaultyApp& app, const Game& game, Fault fault) {
  switch (fault) {
    case Fault::Cut:
      ASSERT_TRUE(app.showsDialog(kConnectionFailedText, 3));
      app.picture("offer");
      break;
    case Fault::Silence: ASSERT_NO_FATAL_FAILURE(expectSilenceNoticed(app, game)); break;
    case Fault::Kick: ASSERT_TRUE(app.showsDialog(kIdleKickText, 3)); break;
    case Fault::Close: ASSERT_TRUE(app.showsDialog(kClosedInLoginText, 3)); break;
  }
  EXPECT_FALSE(board::find(app)) << "a board over a closed connection";
  app.tapOk();
  EXPECT_TRUE(app.isAtLoginScene());
  EXPECT_FALSE(app.isBusy());
  ASSERT_TRUE(board::open(app));
  EXPECT_TRUE(SocketEV::getInstance().isMiniGame());
  EXPECT_EQ(Director::getInstance().getSceneCount(), 1U);
  EXPECT_EQ(app.findAll<TX_GameView>().size(), 1U);
  app.picture("back");
}

// What the player finds on the way back: the game's table when the server kept the seat, and its lobby when not, where
// they sit down again.
void expectBackAtTheGame(AppDriver& app, const Game& game) {
  ASSERT_TRUE(app.waitFor(
      "the table or the lobby", [&] { return app.isAtTable() || app.isInLobby(); }, 30));
  // A table that is being sent comes a frame after the lobby.
  app.run(1);
  EXPECT_EQ(SocketEV::getInstance().gameName, game.gameId);
  EXPECT_FALSE(app.isBusy());
  const bool isSeatKept = findRoom(app) != nullptr;
  ASSERT_EQ(app.isAtTable(), isSeatKept) << (isSeatKept ? "the seat was kept" : "the seat was given up");
  // The login scene, the lobby and the table, each once.
  EXPECT_EQ(Director::getInstance().getSceneCount(), isSeatKept ? 3U : 2U);
  if (isSeatKept) return;
  app.sandbox().planNextTable({.seat = 1, .bots = game.bots, .mode = game.mode});
  app.sitDown();
}

// From the fault back to the game, by the offer to go back or by the game's icon.
void comeBackToTable(FaultyApp& app, const Game& game, Fault fault) {
  switch (fault) {
    case Fault::Cut:
      ASSERT_TRUE(app.showsDialog(kRetryText, 3)) << whereIs(app);
      EXPECT_TRUE(app.isAtLoginScene());
      app.picture("offer");
      app.tapOk();
      break;
    case Fault::Silence:
      ASSERT_NO_FATAL_FAILURE(expectSilenceNoticed(app, game));
      app.tapOk();
      break;
    case Fault::Kick:
      ASSERT_TRUE(app.showsDialog(kIdleKickText, 3)) << whereIs(app);
      EXPECT_TRUE(app.isAtLoginScene());
      app.tapOk();
      app.tapGame(game.gameId);
      break;
    case Fault::Close:
      ASSERT_TRUE(app.waitFor("the login scene", [&] { return app.isAtLoginScene(); }));
      EXPECT_EQ(app.dialogText(), "");
      app.tapGame(game.gameId);
      break;
  }
  ASSERT_NO_FATAL_FAILURE(expectBackAtTheGame(app, game));
  app.picture("back");
}

// The packets that one whole game sends, from arrive() to the end of finishGame().
int measureGame(const Game& game) {
  const TemporaryFolder folder;
  const std::string path = folder.path() + "/packets";
  runInOwnProcess([&] {
    FaultyApp app(game.seed);
    const int start = arrive(app, game);
    ASSERT_TRUE(finishGame(app, game));
    std::ofstream(path) << app.sandbox().traffic().packetsSent - start;
  });
  return std::stoi(readFile(path).value_or("0"));
}

void survive(const Game& game, Fault fault, int packets, std::string pictures = "") {
  runInOwnProcess([&] {
    SCOPED_TRACE(fmt::format("{} after {} packets", game.name, packets));
    FaultyApp app(game.seed);
    app.pictures = std::move(pictures);
    arrive(app, game);
    app.strikeAfter(fault, packets);
    playUntilGone(app, game);
    isBoard(game) ? comeBackToBoard(app, game, fault) : comeBackToTable(app, game, fault);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(finishGame(app, game)) << "the game after the way back";
    EXPECT_EQ(app.dialogText(), "") << "nothing of the loss is left to say";
    // What was built on the way back keeps the watch as the first visit did.
    app.fallSilent();
    expectSilenceNoticed(app, game);
  });
}

// The connection lost after `first` packets of the game, and the offer to go back taken, on a connection that the
// sandbox cuts after `second` packets when that is not negative.
void loseAndGoBack(FaultyApp& app, const Game& game, int first, int second) {
  arrive(app, game);
  app.strikeAfter(Fault::Cut, first);
  playUntilGone(app, game);
  ASSERT_TRUE(app.showsDialog(isBoard(game) ? kConnectionFailedText : kRetryText, 3)) << whereIs(app);
  if (second >= 0) app.sandbox().cutNext(second);
  app.tapOk();
  if (isBoard(game)) app.tap(MiniGameButton::getInstace());
}

// The packets of the way back after a loss in the middle of the game, until the table, the lobby or the board is on
// show.
int measureWayBack(const Game& game, int first) {
  const TemporaryFolder folder;
  const std::string path = folder.path() + "/packets";
  runInOwnProcess([&] {
    FaultyApp app(game.seed);
    ASSERT_NO_FATAL_FAILURE(loseAndGoBack(app, game, first, -1));
    ASSERT_TRUE(app.waitFor("the way back", [&] {
      return isBoard(game) ? board::find(app) && !board::find(app)->isLoading() : app.isAtTable() || app.isInLobby();
    }));
    app.run(1);
    std::ofstream(path) << app.sandbox().traffic().packetsSent;
  });
  return std::stoi(readFile(path).value_or("0"));
}

// The way back breaks as well: the player is left where the first loss put them, and can still go back.
void surviveTwice(const Game& game, int first, int second) {
  runInOwnProcess([&] {
    SCOPED_TRACE(fmt::format("{} after {} packets, and its way back after {}", game.name, first, second));
    FaultyApp app(game.seed);
    ASSERT_NO_FATAL_FAILURE(loseAndGoBack(app, game, first, second));
    ASSERT_TRUE(app.waitFor(
        "the way back to break", [&] { return app.isAtLoginScene() && !SocketEV::getInstance().isConnecting(); }, 30));
    app.run(0.5F);
    EXPECT_FALSE(app.isBusy());
    EXPECT_FALSE(board::find(app)) << "a board over a closed connection";
    const std::string shown = app.dialogText();
    if (!isBoard(game) && shown == textOf(kRetryText)) {
      app.tapOk();
    } else {
      // The handshake broke off, or the lobby had opened and the table not yet: there is no table to go back to.
      EXPECT_TRUE(shown.empty() || shown == textOf(kConnectionFailedText)) << whereIs(app);
      if (!shown.empty()) app.tapOk();
      if (isBoard(game)) {
        ASSERT_TRUE(board::open(app));
      } else {
        app.tapGame(game.gameId);
      }
    }
    if (!isBoard(game)) {
      ASSERT_NO_FATAL_FAILURE(expectBackAtTheGame(app, game));
    }
    ASSERT_TRUE(finishGame(app, game)) << "the game after the way back";
    EXPECT_EQ(app.dialogText(), "") << "nothing of the loss is left to say";
  });
}

// All of 0..last under CARDHALL_SOAK=long, else `few` of them drawn with the seed; in rising order. (Or the one asked
// for.)
std::vector<int> moments(int last, int few, std::uint32_t seed) {
  std::set<int> chosen;
  if (const char* only = std::getenv("CARDHALL_SOAK_AT")) return {std::stoi(only)};
  if (isLong()) {
    for (int index = 0; index <= last; ++index) chosen.insert(index);
  } else {
    std::mt19937 draw(seed);
    std::uniform_int_distribution<int> within(0, last);
    while (std::ssize(chosen) < std::min(few, last + 1)) chosen.insert(within(draw));
  }
  return {chosen.begin(), chosen.end()};
}

// So that a fault that breaks every index reports a few of them, not hundreds.
constexpr int kFailuresReported = 5;

class ConnectionLoss : public testing::TestWithParam<Game> {};

// The long run sweeps this many games of each kind, each dealt from its own seed.
constexpr int kLongDeals = 4;

TEST_P(ConnectionLoss, IsSurvivedAfterEveryPacketOfAGame) {
  int failures = 0;
  for (int deal = 0; deal < (isLong() ? kLongDeals : 1) && failures < kFailuresReported; ++deal) {
    Game game = GetParam();
    game.seed += 1'000 * deal;
    const int packets = measureGame(game);
    ASSERT_GT(packets, 0);
    RecordProperty(fmt::format("packets of deal {}", deal), packets);
    const std::vector<int> indices = moments(packets, 3, game.seed);
    for (const int index : indices) {
      SCOPED_TRACE(fmt::format("seed {}: cut after {} of {} packets", game.seed, index, packets));
      const bool isPictured = !isLong() && index == indices[indices.size() / 2];
      survive(game, Fault::Cut, index, isPictured ? fmt::format("connection-lost-{}", game.name) : "");
      if (HasFailure() && ++failures == kFailuresReported) break;
    }
  }
}

TEST_P(ConnectionLoss, IsSurvivedWhenKickedClosedOrSilenced) {
  const Game& game = GetParam();
  const int packets = measureGame(game);
  ASSERT_GT(packets, 0);
  // A few moments of the game, however long the run.
  const std::vector<int> few = isLong() ? std::vector{packets / 8, packets / 3, packets / 2, packets * 5 / 6}
                                        : moments(packets, 1, game.seed + 1);
  for (const auto& [fault, name] :
       {std::pair{Fault::Kick, "kick"}, std::pair{Fault::Close, "close"}, std::pair{Fault::Silence, "silence"}}) {
    for (const int index : few) {
      SCOPED_TRACE(fmt::format("{} after {} of {} packets", name, index, packets));
      survive(game, fault, index);
    }
  }
}

TEST_P(ConnectionLoss, IsSurvivedWhenTheWayBackBreaksToo) {
  const Game& game = GetParam();
  const int first = measureGame(game) / 2;
  const int wayBack = measureWayBack(game, first);
  ASSERT_GT(wayBack, 0);
  RecordProperty("way back", wayBack);
  for (const int index : moments(wayBack, 2, game.seed + 2)) {
    SCOPED_TRACE(fmt::format("the way back cut after {} of {} packets", index, wayBack));
    surviveTwice(game, first, index);
  }
}

// The board open over a table whose connection is lost goes with the table, and opens again over the table rebuilt,
// which still keeps the watch once the board has closed.
TEST(ConnectionLossUnderTheBoard, TakesTheBoardAwayWithTheTable) {
  const Game xocDia{"XocDia", game_id::kXocDia, std::nullopt, 4, 31, &XocDiaPlayer::playOneGame};
  FaultyApp app(xocDia.seed);
  arrive(app, xocDia);
  ASSERT_TRUE(board::open(app));
  ASSERT_TRUE(board::playRoll(app));
  app.sandbox().cut();
  ASSERT_TRUE(app.showsDialog(kRetryText, 3)) << whereIs(app);
  EXPECT_FALSE(board::find(app));
  EXPECT_EQ(MiniGameButton::getInstace().getParent(), app.find<LoginView>().get());
  app.tapOk();
  ASSERT_NO_FATAL_FAILURE(expectBackAtTheGame(app, xocDia));

  ASSERT_TRUE(board::open(app));
  EXPECT_FALSE(SocketEV::getInstance().isMiniGame()) << "the board rides on the table's connection";
  ASSERT_TRUE(board::playRoll(app));
  app.tapPicture("profile/icon_close.png");
  ASSERT_FALSE(board::find(app));
  app.fallSilent();
  expectSilenceNoticed(app, xocDia);
}

INSTANTIATE_TEST_SUITE_P(
    , ConnectionLoss,
    testing::Values(Game{"TienLen", game_id::kTienLenTT, 0, 3, 21, &shedding::playOneGame},
                    Game{"TienLenCounting", game_id::kTienLenDL, 1, 2, 22, &shedding::playOneGame},
                    Game{"TienLenWinnerTakesAll", game_id::kTienLenDL, 2, 1, 23, &shedding::playOneGame},
                    Game{"Sam", game_id::kSam, std::nullopt, 3, 24, &shedding::playOneGame},
                    Game{"MauBinh", game_id::kMauBinh, std::nullopt, 3, 25, &MauBinhPlayer::playOneGame},
                    Game{"BaCay", game_id::kBaCay, std::nullopt, 3, 26, &BaCayPlayer::playOneGame},
                    Game{"Lieng", game_id::kLieng, std::nullopt, 3, 27, &playLieng},
                    Game{"XocDia", game_id::kXocDia, std::nullopt, 4, 28, &XocDiaPlayer::playOneGame},
                    Game{"TaiXiu", game_id::kMiniGame, std::nullopt, 0, 29, nullptr}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace cardhall::test
