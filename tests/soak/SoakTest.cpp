// Long seeded runs: game after game with the sandbox's bots, and a lost connection in the middle of every few games.
// An ordinary run plays a few games of each kind; CARDHALL_SOAK=long plays on until its number or its time is up.
#include <chrono>
#include <cstdlib>
#include <string_view>

#include <gtest/gtest.h>

#include "com/security/network/GameId.h"
#include "core/model/UserVO.h"
#include "games/table/GameController.h"
#include "games/tienlen_sam/shedding/view/SheddingView.h"
#include "sandbox/Sandbox.h"
#include "sandbox/room/Room.h"
#include "tests/players/Ledger.h"
#include "tests/players/MauBinhPlayer.h"
#include "tests/players/SheddingPlayer.h"

namespace cardhall::test {
namespace {

struct Length {
  int games;
  int gamesBetweenCuts;
  std::chrono::minutes budget;
};

Length length() {
  const char* soak = std::getenv("CARDHALL_SOAK");
  if (soak && std::string_view(soak) == "long")
    return {.games = 2'000, .gamesBetweenCuts = 5, .budget = std::chrono::minutes(10)};
  return {.games = 3, .gamesBetweenCuts = 2, .budget = std::chrono::minutes(2)};
}

struct Kind {
  const char* name;
  const char* gameId;
  std::optional<int> mode;
  int bots;
  std::uint32_t seed;
  bool (*playOneGame)(AppDriver&);
  bool (*isPlaying)();
};

// A bot that can no longer pay leaves once the game is over, and the table hears of it a frame or two later.
bool playMauBinh(AppDriver& app) {
  if (!MauBinhPlayer::playOneGame(app)) return false;
  return app.runUntil([&] { return findRoom(app) && MauBinhPlayer::goldOnScreen() == findRoom(app)->ledger(); }, 1);
}

bool isMauBinhRunning() { return MauBinhPlayer::table().getController().isPlaying(); }

bool isSheddingRunning() { return shedding::table().getController().isPlaying(); }

// Loses the connection once the next game runs, and comes back to the table as a player would.
bool cutAndComeBack(AppDriver& app, bool (*isPlaying)()) {
  if (!app.runUntil(isPlaying, 60)) return false;
  app.sandbox().cut();
  if (!app.showsDialog("c_m2005", 3)) return false;
  app.tapOk();
  return app.runUntil([&] { return app.isAtTable(); }, 30) && isGoldAsInLedger(app);
}

constexpr Gold kPlentyOfGold = 1'000'000'000;

class Soak : public testing::TestWithParam<Kind> {};

TEST_P(Soak, GameFollowsGameWithTheGoldOfTheLedger) {
  const Length run = length();
  const auto deadline = std::chrono::steady_clock::now() + run.budget;
  AppDriver app({.seed = GetParam().seed});
  app.enterLobby(GetParam().gameId);
  // So that the player lasts as long as the run.
  app.sandbox().setGold(UserVO::userId, kPlentyOfGold);
  app.sandbox().planNextTable({.seat = 1, .bots = GetParam().bots, .mode = GetParam().mode});
  app.sitDown();
  int played = 0;
  for (; played < run.games && std::chrono::steady_clock::now() < deadline; ++played) {
    if (played % run.gamesBetweenCuts == 1) {
      ASSERT_TRUE(cutAndComeBack(app, GetParam().isPlaying)) << "game " << played;
    }
    ASSERT_TRUE(GetParam().playOneGame(app)) << "game " << played;
  }
  RecordProperty("games", played);
  ASSERT_TRUE(findRoom(app));
  EXPECT_EQ(findRoom(app)->gamesFinished(), played);
}

INSTANTIATE_TEST_SUITE_P(
    , Soak,
    testing::Values(Kind{"TienLen", game_id::kTienLenTT, 0, 3, 11, &shedding::playOneGame, &isSheddingRunning},
                    Kind{"TienLenCounting", game_id::kTienLenDL, 1, 2, 12, &shedding::playOneGame, &isSheddingRunning},
                    Kind{"TienLenWinnerTakesAll", game_id::kTienLenDL, 2, 1, 13, &shedding::playOneGame,
                         &isSheddingRunning},
                    Kind{"Sam", game_id::kSam, std::nullopt, 3, 14, &shedding::playOneGame, &isSheddingRunning},
                    Kind{"MauBinh", game_id::kMauBinh, std::nullopt, 3, 15, &playMauBinh, &isMauBinhRunning}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace cardhall::test
