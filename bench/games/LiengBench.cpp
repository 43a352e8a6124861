// The busiest frames of a Lieng table: six hands and their chips in flight, and the raise over a full table.
#include "bench/Screen.h"
#include "com/security/network/GameId.h"
#include "tests/support/AppDriver.h"

namespace cardhall {
namespace {

bool sitAtFullTable(test::AppDriver& app, benchmark::State& state) {
  app.enterLobby(game_id::kLieng);
  app.sitDown();
  if (app.runUntil([&] { return app.findPicture("b_tien.png") != nullptr; }, 40)) return true;
  state.SkipWithError("No game began.");
  return false;
}

void drawLiengDealing(benchmark::State& state) {
  test::AppDriver app;
  if (!sitAtFullTable(app, state)) return;
  // The cards leave the deck after a second and a half, with the chips of the ante on their way to the pot.
  app.run(1.7F);
  bench::measureScreen(state, app);
}

void drawLiengRaising(benchmark::State& state) {
  test::AppDriver app;
  if (!sitAtFullTable(app, state)) return;
  if (!app.runUntil([&] { return app.findPicture("tobtn.png") != nullptr; }, 60)) {
    return state.SkipWithError("The player's turn never came.");
  }
  app.tapPicture("tobtn.png");
  app.run(0.5F);
  bench::measureScreen(state, app);
}

BENCHMARK(drawLiengDealing)->Name("draw/Lieng, dealing")->Iterations(bench::kScreenFrames);
BENCHMARK(drawLiengRaising)->Name("draw/Lieng, raising")->Iterations(bench::kScreenFrames);

}  // namespace
}  // namespace cardhall
