// The busiest frame of a Xoc Dia table: nine seats paid at once, with coins in the air and the bowl open.
#include "bench/Screen.h"
#include "games/xocdia_taixiu/xocdia/view/XocDiaSlotItem.h"
#include "tests/players/XocDiaPlayer.h"

namespace cardhall {
namespace {

void drawXocDiaPayOut(benchmark::State& state) {
  test::AppDriver app;
  app.enterLobby(game_id::kXocDia);
  app.sitDown();
  test::XocDiaPlayer player(app);
  if (!player.waitToBet()) return state.SkipWithError("Betting never opened.");
  if (test::XocDiaPlayer::table().getSeats().size() != 9) return state.SkipWithError("The table is not full.");
  for (const XocDiaDoor door : {XocDiaDoor::Even, XocDiaDoor::Odd}) player.bet(door);
  const auto isPaying = [&] {
    const auto items = app.findAll<XocDiaSlotItem>();
    return std::ranges::any_of(items, [](const auto& item) { return item->isLit(); });
  };
  if (!app.runUntil(isPaying, 40)) return state.SkipWithError("Nothing was paid.");
  app.run(0.3F);
  bench::measureScreen(state, app);
}

BENCHMARK(drawXocDiaPayOut)->Name("draw/Xoc Dia, pay-out")->Iterations(bench::kScreenFrames);

}  // namespace
}  // namespace cardhall
