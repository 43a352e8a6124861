// The busiest frame of a Chan table: every area of every seat holds cards, as the table's tests fill it from their
// scripted server.
#include <functional>

#include "bench/Screen.h"
#include "bench/games/ScriptedTables.h"
#include "tests/games/chan/ChanScript.h"
#include "tests/support/TableDriver.h"

namespace cardhall::test::chan {
namespace {

// Nineteen cards of the kinds 0 to 18, and one of kind 19 (an eight) in place of the last.
const std::vector<int> kFirstHand{0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48, 52, 56, 60, 64, 68, 76};

}  // namespace

// As the table's tests fill it.
void playToAFullTable(ClientDriver& table, const Step& hear) {
  const auto step = [&hear](const CPacket& packet) { hear(packet, 0.5F); };
  step(seated({1, 1, 1, 1}, 0, 100));
  if (!table.waitFor("the table", [&table] { return table.isAtTable(); })) return;
  hear(gameStart(0), 4.4F);
  table.tapPicture("btn_boc_active.png");
  hear(bocCai(17, 1), 2.4F);
  step(hand(kFirstHand));
  for (const int chair : {1, 2, 3}) {
    step(drawn(chair, 80 + chair));
    step(thrown(chair, chair == 3 ? 0 : chair + 1, 84 + chair, chair == 3 ? 14 : 0));
  }
  step(eaten(1, 2, 81, 82));
  step(eaten(3, 0, 86, 76));
  for (const auto& [from, taken, own] : {std::tuple{1, 9, 4}, {2, 17, 16}, {1, 21, 20}}) {
    step(drawn(from, taken));
    step(eaten(from, 0, taken, own));
  }
  step(turn(0, true));
  step(drawn(0, 91));
  step(thrown(0, 1, 0));
  for (const int card : {92, 93, 94, 95, 96, 97, 98, 99}) step(drawn(3, card));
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
