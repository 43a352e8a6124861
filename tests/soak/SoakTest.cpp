// Long seeded runs of every playable game: game after game with the sandbox's bots, played by taps and drags, and a
// lost connection in the middle of every few games. After each game the gold on screen is the sandbox's; from the
// twentieth game on, the live nodes, textures and heap stay level. An ordinary run plays a few games of each kind;
// CARDHALL_SOAK=long plays 200 of each, and CARDHALL_SOAK_SEED=N shifts every kind's seed by N.
#include <chrono>
#include <cstdlib>
#include <string_view>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "com/security/network/GameId.h"
#include "core/model/UserVO.h"
#include "engine/render/Texture.h"
#include "games/table/GameView.h"
#include "games/table/TableSlot.h"
#include "sandbox/Sandbox.h"
#include "sandbox/room/Room.h"
#include "tests/players/BaCayPlayer.h"
#include "tests/players/Ledger.h"
#include "tests/players/LiengPlayer.h"
#include "tests/players/MauBinhPlayer.h"
#include "tests/players/SheddingPlayer.h"
#include "tests/players/TaiXiuPlayer.h"
#include "tests/players/XocDiaPlayer.h"

// The sanitizer's allocator counts the bytes in use. g++ ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

namespace cardhall::test {
namespace {

struct Length {
  int games;
  int gamesBetweenCuts;
  // A run that is still going then fails.
  std::chrono::minutes budget;
};

Length length() {
  const char* soak = std::getenv("CARDHALL_SOAK");
  if (soak && std::string_view(soak) == "long")
    return {.games = 200, .gamesBetweenCuts = 5, .budget = std::chrono::minutes(55)};
  return {.games = 3, .gamesBetweenCuts = 2, .budget = std::chrono::minutes(2)};
}

// CARDHALL_SOAK_SEED=N deals every kind other games than its own seed does.
std::uint32_t seedShift() {
  const char* shift = std::getenv("CARDHALL_SOAK_SEED");
  return shift ? static_cast<std::uint32_t>(std::strtoul(shift, nullptr, 10)) : 0;
}

// What the whole process holds, at the same moment of each game.
struct Level {
  int nodes = 0;
  int textures = 0;
  std::size_t heapBytes = 0;
};

Level measureLevel() {
  return {Node::getLiveCount(), Texture::getLiveCount(), __sanitizer_get_current_allocated_bytes()};
}

// The games before this one fill the caches: pictures, fonts, avatars, the sandbox's bots.
constexpr int kFirstLevelGame = 20;

// Growth a game, by a line fitted through the levels. A leak of one node or texture a game grows its count by one; what
// varies from one game to the next, such as the chips on the table, tilts the line by a few hundredths. The heap's line
// tilts by up to a few hundred bytes a game without any leak, so a leak that is no node and no texture shows on it once
// it passes a kilobyte a game.
struct Growth {
  double nodes = 0;
  double textures = 0;
  double heapBytes = 0;
};
constexpr Growth kLevelAllowance{.nodes = 0.5, .textures = 0.5, .heapBytes = 1024};

Growth growthOf(const std::vector<Level>& levels) {
  const auto slope = [&](auto value) {
    const double n = static_cast<double>(levels.size());
    double sumX = 0, sumY = 0, sumXY = 0, sumXX = 0;
    for (std::size_t x = 0; x < levels.size(); ++x) {
      const double y = static_cast<double>(value(levels[x]));
      sumX += x;
      sumY += y;
      sumXY += x * y;
      sumXX += static_cast<double>(x) * x;
    }
    const double spread = n * sumXX - sumX * sumX;
    return spread == 0 ? 0 : (n * sumXY - sumX * sumY) / spread;
  };
  return {slope([](const Level& level) { return level.nodes; }),
          slope([](const Level& level) { return level.textures; }),
          slope([](const Level& level) { return level.heapBytes; })};
}

std::string describe(const std::vector<Level>& levels, const Growth& growth) {
  const auto range = [&](auto value) {
    const auto [low, high] =
        std::ranges::minmax(levels, {}, [&](const Level& level) { return static_cast<double>(value(level)); });
    return fmt::format("{}..{} (first {}, last {})", value(low), value(high), value(levels.front()),
                       value(levels.back()));
  };
  return fmt::format("nodes {} {:+.2f}/game; textures {} {:+.2f}/game; heap bytes {} {:+.0f}/game",
                     range([](const Level& level) { return level.nodes; }), growth.nodes,
                     range([](const Level& level) { return level.textures; }), growth.textures,
                     range([](const Level& level) { return level.heapBytes; }), growth.heapBytes);
}

// Whatever the driver and the sandbox remember of a game, which would pile up over a run as no client's memory does.
void forgetThePast(AppDriver& app) {
  app.takeSounds();
  app.takeBytes();
  app.forgetLog();
  app.sandbox().forgetRecords();
}

GameView* tableView() { return dynamic_cast<GameView*>(TableSlot::getInstance().getView()); }

bool isTablePlaying() { return tableView() && tableView()->getController().isPlaying(); }

struct Kind {
  const char* name;
  // None for Tai Xiu, which is played from the picker over a connection of its own.
  const char* gameId;
  sandbox::TablePlan plan;
  std::uint32_t seed;
  // The game's number, from 0, lets the player vary.
  bool (*playOneGame)(AppDriver&, int game);
  // For games where the player may deal: what the player was in the game just over. A long run has each.
  const char* (*role)() = nullptr;
};

// For GoogleTest's messages.
void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }

bool playShedding(AppDriver& app, int /*game*/) { return shedding::playOneGame(app); }

bool playMauBinh(AppDriver& app, int /*game*/) { return MauBinhPlayer::playOneGame(app); }

bool playBaCay(AppDriver& app, int game) {
  return BaCayPlayer::playOneGame(app,
                                  {.betStep = game % 4, .joinsPot = game % 2 == 0, .takesSideBets = game % 3 != 2});
}

bool playLieng(AppDriver& app, int game) {
  using enum LiengPlayer::Move;
  static const std::vector<LiengPlayer::Moves> kGames{
      {}, {{Raise, 0}, {Raise, 1}}, {{Raise, 3}, {Fold, 0}}, {{RaiseTwenty, 0}}, {{Raise, 2}}, {{Fold, 0}}};
  return LiengPlayer(app).playGame(kGames[game % kGames.size()]);
}

bool playXocDia(AppDriver& app, int /*game*/) { return XocDiaPlayer::playOneGame(app); }

bool dealXocDia(AppDriver& app, int /*game*/) { return XocDiaPlayer::dealOneGame(app); }

bool playTaiXiu(AppDriver& app, int /*game*/) { return TaiXiuPlayer::playOneRoll(app); }

const char* roleAtBaCay() { return BaCayPlayer::isDealer() ? "dealer" : "punter"; }

const char* roleAtXocDia() {
  if (XocDiaPlayer::controller().isHost()) return "dealer";
  return XocDiaPlayer::controller().getRoomInfo().hasDealer ? "punter against a dealer" : "punter without a dealer";
}

// The ace of diamonds, which wins the draw for the dealer's place.
constexpr int kTopBaCayCard = 3;

constexpr Gold kPlentyOfGold = 1'000'000'000;
// A bot that can no longer pay leaves once the game is over, and the table hears of it a frame or two later.
constexpr float kSettleSeconds = 1;

class Soak : public testing::TestWithParam<Kind>, public AppDriver {
 protected:
  Soak() : AppDriver({.seed = GetParam().seed + seedShift()}) {}

  bool isTaiXiu() const { return GetParam().gameId == nullptr; }

  void sitDown() {
    app().enterLobby(GetParam().gameId);
    // So that the player lasts as long as the run.
    sandbox().setGold(UserVO::userId, kPlentyOfGold);
    sandbox().planNextTable(GetParam().plan);
    AppDriver::sitDown();
  }

  AppDriver& app() { return *this; }

  bool isGoldAsInSandbox() {
    if (!isTaiXiu()) return runUntil([this] { return isGoldAsInLedger(app()); }, kSettleSeconds);
    const TaiXiuPlayer player(app());
    const Gold gold = sandbox().gold(UserVO::userId);
    return runUntil([&] { return UserVO::gold == gold && player.headerGold() == gold; }, kSettleSeconds);
  }

  // Loses the connection once the next game runs, and comes back as a player would.
  bool cutAndComeBack() {
    if (isTaiXiu()) {
      TaiXiuPlayer player(app());
      if (!player.waitForBets()) return false;
      sandbox().cut();
      if (!showsDialog("c_m1015", 3)) return false;
      tapOk();
      return !player.board() && isGoldAsInSandbox();
    }
    if (!runUntil(isTablePlaying, 60)) return false;
    sandbox().cut();
    if (!showsDialog("c_m2005", 3)) return false;
    tapOk();
    return runUntil([this] { return isAtTable(); }, 30) && isGoldAsInSandbox();
  }
};

TEST_P(Soak, GameFollowsGameWithTheGoldOfTheSandboxAndLevelMemory) {
  const Length run = length();
  const auto deadline = std::chrono::steady_clock::now() + run.budget;
  if (!isTaiXiu()) sitDown();
  std::vector<Level> levels;
  std::map<std::string, int> roles;
  int played = 0;
  for (; played < run.games && std::chrono::steady_clock::now() < deadline; ++played) {
    if (played % run.gamesBetweenCuts == 1) {
      ASSERT_TRUE(cutAndComeBack()) << "game " << played;
    }
    ASSERT_TRUE(GetParam().playOneGame(app(), played)) << "game " << played;
    ASSERT_TRUE(isGoldAsInSandbox()) << "game " << played << ": " << (isTaiXiu() ? "" : describeGoldDifference(app()));
    if (GetParam().role) ++roles[GetParam().role()];
    forgetThePast(app());
    drawScreen();
    if (played + 1 >= kFirstLevelGame) levels.push_back(measureLevel());
  }
  saveScreen(fmt::format("soak-{}", GetParam().name));
  RecordProperty("games", played);
  EXPECT_EQ(played, run.games) << "The time was up first.";
  if (!isTaiXiu()) {
    ASSERT_TRUE(findRoom(app()));
    EXPECT_EQ(findRoom(app())->gamesFinished(), played);
  }
  if (!roles.empty()) {
    const std::string seen = fmt::format("{}", fmt::join(roles, ", "));
    RecordProperty("roles", seen);
    fmt::print("{} games as {}\n", played, seen);
    if (played >= kFirstLevelGame) {
      EXPECT_GE(roles.size(), 2U) << seen;
    }
  }
  if (levels.size() < 2) return;
  const Growth growth = growthOf(levels);
  const std::string seen = describe(levels, growth);
  RecordProperty("levels", seen);
  fmt::print("{} games; from game {}: {}\n", played, kFirstLevelGame, seen);
  EXPECT_LT(growth.nodes, kLevelAllowance.nodes) << seen;
  EXPECT_LT(growth.textures, kLevelAllowance.textures) << seen;
  EXPECT_LT(growth.heapBytes, kLevelAllowance.heapBytes) << seen;
}

using sandbox::TablePlan;

INSTANTIATE_TEST_SUITE_P(
    , Soak,
    testing::Values(
        Kind{"TienLen", game_id::kTienLenTT, TablePlan{.seat = 1, .bots = 3, .mode = 0}, 11, &playShedding},
        Kind{"TienLenCounting", game_id::kTienLenDL, TablePlan{.seat = 1, .bots = 2, .mode = 1}, 12, &playShedding},
        Kind{"TienLenWinnerTakesAll", game_id::kTienLenDL, TablePlan{.seat = 1, .bots = 1, .mode = 2}, 13,
             &playShedding},
        Kind{"Sam", game_id::kSam, TablePlan{.seat = 1, .bots = 3}, 14, &playShedding},
        Kind{"MauBinh", game_id::kMauBinh, TablePlan{.seat = 1, .bots = 3}, 15, &playMauBinh},
        Kind{"BaCay", game_id::kBaCay, TablePlan{.seat = 1}, 16, &playBaCay, &roleAtBaCay},
        Kind{"BaCayDealer", game_id::kBaCay, TablePlan{.bots = 3, .deal = {kTopBaCayCard}}, 17, &playBaCay,
             &roleAtBaCay},
        Kind{"Lieng", game_id::kLieng, TablePlan{.seat = 2}, 18, &playLieng},
        Kind{"XocDia", game_id::kXocDia, TablePlan{.seat = 4}, 19, &playXocDia, &roleAtXocDia},
        Kind{"XocDiaDealer", game_id::kXocDia, TablePlan{.seat = 2, .bots = 4}, 20, &dealXocDia, &roleAtXocDia},
        Kind{"TaiXiu", nullptr, TablePlan{}, 21, &playTaiXiu}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace cardhall::test
