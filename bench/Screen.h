// Measures what a driver has on screen.
//
//   void drawTable(benchmark::State& state) {
//     test::AppDriver app;
//     ...
//     bench::measureScreen(state, app);
//   }
//   BENCHMARK(drawTable)->Name("draw/Sam, cards dealt")->Iterations(bench::kScreenFrames);
#pragma once

#include "bench/Bench.h"

namespace cardhall {
class CPacket;
}
namespace cardhall::test {
class Driver;
}

namespace cardhall::bench {

// The client starts once in a process, so such a row has to fix its iterations.
inline constexpr int kScreenFrames = 60;

// Times whole frames, in which the clock stands still so that the screen stays as it is. The row shows the draw calls,
// and its target is `factor` times the reference scene.
void measureScreen(benchmark::State& state, test::Driver& driver, double factor = 1);
// Times what our code does in a frame while the clock runs, the update and the batching, without the driver's drawing.
// Its target is 5% of a frame at 60 Hz.
void measureOwnCode(benchmark::State& state);

// Hands packets to the listeners as they would come from the socket, and keeps the longest that one took, with the
// update of the frame after it, where what the listener has scheduled takes shape.
class SlowestPacket {
 public:
  void deliver(const CPacket& packet);
  // Its target is a frame at 60 Hz.
  void report(benchmark::State& state) const;

 private:
  std::chrono::duration<double> slowest_{0};
};

}  // namespace cardhall::bench
