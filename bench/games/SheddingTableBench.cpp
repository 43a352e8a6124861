// A frame of a table of Tien Len or Sam at its busiest: four players, and the pile of a whole game under the results.
#include "bench/Screen.h"
#include "tests/players/SheddingPlayer.h"

namespace cardhall {
namespace {

void drawSheddingResult(benchmark::State& state, const char* gameId) {
  test::AppDriver app;
  app.enterLobby(gameId);
  app.sitDown();
  if (!test::shedding::playToResult(app)) return state.SkipWithError("The game did not end.");
  app.run(1);
  bench::measureScreen(state, app);
}

BENCHMARK_CAPTURE(drawSheddingResult, tienLen, game_id::kTienLenTT)
    ->Name("draw/Tien Len, result")
    ->Iterations(bench::kScreenFrames);
BENCHMARK_CAPTURE(drawSheddingResult, sam, game_id::kSam)->Name("draw/Sam, result")->Iterations(bench::kScreenFrames);

}  // namespace
}  // namespace cardhall
