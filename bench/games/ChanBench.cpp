// The busiest frame of a Chan table: every area of every seat holds cards, as the table's tests fill it from their
// scripted server.
#include <functional>

#include "bench/Screen.h"
#include "bench/games/ScriptedTables.h"
#include "tests/games/chan/ChanScript.h"
#include "tests/support/TableDriver.h"

namespace cardhall::test::chan {
// As the table's tests fill it.
void playToAFullTable(ClientDriver& table, const Step& hear) {
  const auto step = [&hear](const CPacket& packet) { hear(packet, 0.5F); };
  step(seated({1, 1, 1, 1}, 0, 100));
  if (!table.waitFor("the table", [&table] { return table.isAtTable(); })) return;
  hear(gameStart(0), 4.4F);
  table.tapPicture("btn_boc_active.png");
  hear(bocCai(17, 1), 2.4F);
  fillEveryArea(step);
}

namespace {

void drawChanFullTable(benchmark::State& state) {
  TableDriver table(game_id::kChan, makeListener<SocketListenerChan>);
  playToAFullTable(table, [&table](const CPacket& packet, float seconds) {
    table.receive(packet);
    table.run(seconds);
  });
  if (eatenIds(0).size() != 8) return state.SkipWithError("The player's eaten pairs are not all out.");
  bench::measureScreen(state, table);
}
BENCHMARK(drawChanFullTable)->Name("draw/Chan, every area full")->Iterations(bench::kScreenFrames);

// The longest that the listener takes over one packet, from the listener to the view, until the table is full.
void handleChanPackets(benchmark::State& state) {
  TableDriver table(game_id::kChan, makeListener<SocketListenerChan>);
  bench::SlowestPacket packets;
  for (auto _ : state) {
    playToAFullTable(table, [&](const CPacket& packet, float seconds) {
      packets.deliver(packet);
      table.run(seconds);
    });
  }
  if (eatenIds(0).size() != 8) return state.SkipWithError("The player's eaten pairs are not all out.");
  packets.report(state);
}
BENCHMARK(handleChanPackets)->Name("packet/slowest of a Chan game, to a full table")->Iterations(1);

}  // namespace
}  // namespace cardhall::test::chan
