// The busiest frame of a Phom table: the result, with every chair's row, melds and laid-off cards out and the points
// shown. Its server is the scripted peer of the table's tests, telling the game that they play.
#include "bench/Screen.h"
#include "games/phom_chan/phom/SocketListenerTL.h"
#include "tests/games/phom/PhomPackets.h"

namespace cardhall::test::phom {
namespace {

// The other chairs draw a card each and discard these, in turn order.
void roundOfOthers(TableDriver& table, const char* right, const char* top, const char* left) {
  for (const auto& [chair, discard] : {std::pair{Seats::kRight, right}, {Seats::kTop, top}, {Seats::kLeft, left}}) {
    for (const CPacket& packet : {turn(chair, true), drew(chair, 0), turn(chair, false), threw(chair, id(discard))}) {
      table.receive(packet);
      table.run(1);
    }
  }
}

void drawPhomResult(benchmark::State& state) {
  constexpr int kOwn = Seats::kOwn;
  TableDriver table(game_id::kPhom, makeListener<SocketListenerTL>);
  const auto settle = [&table](const CPacket& packet) {
    table.receive(packet);
    table.run(1);
  };
  table.join(joined());
  table.receive(gameStart());
  settle(ownCards("2s 3s 4s 9h 9d Kc Qd 7c 5h Js"));
  table.run(2);
  for (const CPacket& packet : {turn(kOwn, false), threw(kOwn, id("Kc"))}) settle(packet);
  roundOfOthers(table, "Ts", "Ks", "9c");
  for (const CPacket& packet :
       {turn(kOwn, true), ate(Seats::kLeft, kOwn, id("9c"), kBet), turn(kOwn, false), threw(kOwn, id("Qd"))}) {
    settle(packet);
  }
  roundOfOthers(table, "8s", "3d", "Jd");
  for (const CPacket& packet : {turn(kOwn, true), drew(kOwn, id("6c")), turn(kOwn, false), threw(kOwn, id("Js"))}) {
    settle(packet);
  }
  roundOfOthers(table, "2h", "4d", "Ad");
  for (const CPacket& packet :
       {turn(kOwn, true), drew(kOwn, id("Ah")), showRequest(kOwn, "9c 9d 9h 2s 3s 4s 7c 5h 6c Ah"),
        shown(kOwn, "9c 9d 9h 2s 3s 4s"), shown(Seats::kRight, "6h 7h 8h"), spendRequest(kOwn),
        spent(kOwn, "5h", Seats::kRight, "6h"), spent(Seats::kTop, "5s", kOwn, "2s"), turn(kOwn, false),
        threw(kOwn, id("7c")), showRequest(Seats::kTop, "", true)}) {
    settle(packet);
  }
  settle(result({-2 * kBet, kBet, 3 * kBet, -2 * kBet}, {2, 1, 0, 3}, {true, false, false, false}));
  if (!table.findPicture("text_nhat.png")) return state.SkipWithError("No result was shown.");
  bench::measureScreen(state, table);
}
BENCHMARK(drawPhomResult)->Name("draw/Phom, result")->Iterations(bench::kScreenFrames);

}  // namespace
}  // namespace cardhall::test::phom
