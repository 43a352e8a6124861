// A frame of the Tai Xiu board over a Xoc Dia table, while bets are open.
#include "bench/Screen.h"
#include "games/xocdia_taixiu/taixiu/MiniGameButton.h"
#include "games/xocdia_taixiu/taixiu/TaiXiuMessages.h"
#include "games/xocdia_taixiu/taixiu/view/TX_GameView.h"
#include "tests/support/AppDriver.h"

namespace cardhall {
namespace {

void drawTaiXiuOverTable(benchmark::State& state) {
  test::AppDriver app;
  app.enterLobby(game_id::kXocDia);
  app.sitDown();
  app.run(1);
  app.tap(MiniGameButton::getInstace());
  const auto board = [&] { return app.find<TX_GameView>(); };
  if (!app.runUntil([&] { return board() && !board()->isLoading(); })) return state.SkipWithError("No board.");
  if (!app.runUntil([] { return TaiXiuVO::turnType == TaiXiuPhase::Betting; }, 60)) {
    return state.SkipWithError("Betting never opened.");
  }
  app.run(1);
  bench::measureScreen(state, app);
}
BENCHMARK(drawTaiXiuOverTable)->Name("draw/Tai Xiu, over a table")->Iterations(bench::kScreenFrames);

}  // namespace
}  // namespace cardhall
