// What a frame of the screens before the tables costs.
#include "bench/Screen.h"
#include "tests/support/AppDriver.h"

namespace cardhall::bench {
namespace {

// Until the tips and the coins of the daily gift have gone.
constexpr float kComingToRest = 5;

void drawPicker(benchmark::State& state) {
  test::AppDriver app;
  app.run(kComingToRest);
  measureScreen(state, app);
}
BENCHMARK(drawPicker)->Name("draw/game picker")->Iterations(kScreenFrames);

void drawLobby(benchmark::State& state) {
  test::AppDriver app;
  app.enterLobby(game_id::kSam);
  app.run(kComingToRest);
  measureScreen(state, app);
}
BENCHMARK(drawLobby)->Name("draw/lobby")->Iterations(kScreenFrames);

}  // namespace
}  // namespace cardhall::bench
