// The busiest frames of a Mau Binh table.
#include "bench/Screen.h"
#include "tests/players/MauBinhPlayer.h"

namespace cardhall {
namespace {

// Brings the table to an arranged hand that is not yet declared ready. Both benchmarks start from
// here.
void sitAndArrange(test::AppDriver& app, benchmark::State& state) {
  app.enterLobby(game_id::kMauBinh);
  app.sitDown();
  test::MauBinhPlayer player(app);
  if (!player.waitToArrange()) return state.SkipWithError("No cards were dealt.");
  player.arrangeWell();
}

void drawMauBinhArranging(benchmark::State& state) {
  test::AppDriver app;
  sitAndArrange(app, state);
  // Measured before the ready button is tapped, so the player is still arranging.
  bench::measureScreen(state, app);
}

void drawMauBinhComparing(benchmark::State& state) {
  test::AppDriver app;
  sitAndArrange(app, state);
  // The comparison is awaited only after this tap, for at most 40 seconds of the app's time.
  app.tapPicture(test::MauBinhPlayer::kReadyButton);
  if (!app.runUntil([&] { return app.findPicture("mb_sochi_02.png") != nullptr; }, 40)) {
    return state.SkipWithError("No chi was compared.");
  }
  // The wait stops at the first sight of the picture; two more seconds let the comparison go on
  // before measuring.
  app.run(2);
  bench::measureScreen(state, app);
}

BENCHMARK(drawMauBinhArranging)->Name("draw/Mau Binh, arranging")->Iterations(bench::kScreenFrames);
BENCHMARK(drawMauBinhComparing)->Name("draw/Mau Binh, comparing")->Iterations(bench::kScreenFrames);

}  // namespace
}  // namespace cardhall
