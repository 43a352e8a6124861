// The busiest frame of a Phom table: the result, with every chair's row, melds and laid-off cards out and the points
// shown. Its server is the scripted peer of the table's tests, telling the game that they play.
#include <functional>

#include "bench/Screen.h"
#include "bench/games/ScriptedTables.h"
#include "games/phom_chan/phom/SocketListenerTL.h"
#include "tests/games/phom/PhomPackets.h"

namespace cardhall::test::phom {
namespace {

// The other chairs draw a card each and discard these, in turn order.
void roundOfOthers(const Settle& settle, const char* right, const char* top, const char* left) {
  for (const auto& [chair, discard] : {std::pair{Seats::kRight, right}, {Seats::kTop, top}, {Seats::kLeft, left}}) {
    for (const CPacket& packet : {turn(chair, true), drew(chair, 0), turn(chair, false), threw(chair, id(discard))}) {
      settle(packet);
    }
  }
}

}  // namespace

// As the game of the table's tests goes.
void playWholeGame(ClientDriver& table, const Settle& settle) {
  constexpr int kOwn = Seats::kOwn;
  settle(joined());
  if (!table.waitFor("the table", [&table] { return table.isAtTable(); })) return;
  settle(gameStart());
  settle(ownCards("2s 3s 4s 9h 9d Kc Qd 7c 5h Js"));
  table.run(2);
  for (const CPacket& packet : {turn(kOwn, false), threw(kOwn, id("Kc"))}) settle(packet);
  roundOfOthers(settle, "Ts", "Ks", "9c");
  for (const CPacket& packet :
       {turn(kOwn, true), ate(Seats::kLeft, kOwn, id("9c"), kBet), turn(kOwn, false), threw(kOwn, id("Qd"))}) {
    settle(packet);
  }
  roundOfOthers(settle, "8s", "3d", "Jd");
  for (const CPacket& packet : {turn(kOwn, true), drew(kOwn, id("6c")), turn(kOwn, false), threw(kOwn, id("Js"))}) {
    settle(packet);
  }
  roundOfOthers(settle, "2h", "4d", "Ad");
  for (const CPacket& packet :
       {turn(kOwn, true), drew(kOwn, id("Ah")), showRequest(kOwn, "9c 9d 9h 2s 3s 4s 7c 5h 6c Ah"),
        shown(kOwn, "9c 9d 9h 2s 3s 4s"), shown(Seats::kRight, "6h 7h 8h"), spendRequest(kOwn),
        spent(kOwn, "5h", Seats::kRight, "6h"), spent(Seats::kTop, "5s", kOwn, "2s"), turn(kOwn, false),
        threw(kOwn, id("7c")), showRequest(Seats::kTop, "", true)}) {
    settle(packet);
  }
  settle(result({-2 * kBet, kBet, 3 * kBet, -2 * kBet}, {2, 1, 0, 3}, {true, false, false, false}));
}

namespace {

void drawPhomResult(benchmark::State& state) {
  TableDriver table(game_id::kPhom, makeListener<SocketListenerTL>);
  playWholeGame(table, [&table](const CPacket& packet) {
    table.receive(packet);
    table.run(1);
  });
  if (!table.findPicture("text_nhat.png")) return state.SkipWithError("No result was shown.");
  bench::measureScreen(state, table);
}
BENCHMARK(drawPhomResult)->Name("draw/Phom, result")->Iterations(bench::kScreenFrames);

// The longest that the listener takes over one packet of the game, from the listener to the view.
void handlePhomPackets(benchmark::State& state) {
  TableDriver table(game_id::kPhom, makeListener<SocketListenerTL>);
  bench::SlowestPacket packets;
  const auto settle = [&](const CPacket& packet) {
    packets.deliver(packet);
    table.run(1);
  };
  for (auto _ : state) playWholeGame(table, settle);
  if (!table.findPicture("text_nhat.png")) return state.SkipWithError("No result was shown.");
  packets.report(state);
}
BENCHMARK(handlePhomPackets)->Name("packet/slowest of a Phom game")->Iterations(1);

}  // namespace
}  // namespace cardhall::test::phom
