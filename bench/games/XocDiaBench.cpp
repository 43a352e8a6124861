// The busiest frame of a Xoc Dia table: nine seats paid at once, with coins in the air and the bowl open.
#include "bench/Screen.h"
#include "engine/assets/Image.h"
#include "games/xocdia_taixiu/xocdia/view/XocDiaSlotItem.h"
#include "tests/players/XocDiaPlayer.h"

namespace cardhall {
namespace {

// False, with the row's error, when the table never got there.
bool reachPayOut(benchmark::State& state, test::AppDriver& app) {
  app.enterLobby(game_id::kXocDia);
  app.sitDown();
  test::XocDiaPlayer player(app);
  const auto fail = [&state](const char* reason) {
    state.SkipWithError(reason);
    return false;
  };
  if (!player.waitToBet()) return fail("Betting never opened.");
  if (test::XocDiaPlayer::table().getSeats().size() != 9) return fail("The table is not full.");
  for (const XocDiaDoor door : {XocDiaDoor::Even, XocDiaDoor::Odd}) player.bet(door);
  const auto isPaying = [&] {
    const auto items = app.findAll<XocDiaSlotItem>();
    return std::ranges::any_of(items, [](const auto& item) { return item->isLit(); });
  };
  if (!app.runUntil(isPaying, 40)) return fail("Nothing was paid.");
  return true;
}

void drawXocDiaPayOut(benchmark::State& state) {
  test::AppDriver app;
  if (!reachPayOut(state, app)) return;
  app.run(0.3F);
  bench::measureScreen(state, app);
}

BENCHMARK(drawXocDiaPayOut)->Name("draw/Xoc Dia, pay-out")->Iterations(bench::kScreenFrames);

// The busiest table, the coins flying to the nine seats, frame by frame.
void runXocDiaPayOut(benchmark::State& state) {
  test::AppDriver app;
  if (!reachPayOut(state, app)) return;
  app.drawScreen();
  bench::measureOwnCode(state);
}
BENCHMARK(runXocDiaPayOut)->Name("frame/our code on the Xoc Dia pay-out")->Iterations(bench::kScreenFrames);

}  // namespace
}  // namespace cardhall
