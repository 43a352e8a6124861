// How a cost grows with the size of what it works on, measured within one process.
//
// Two rows timed in processes of their own, at different moments and after different warm-ups, give a ratio of the
// machine's moods as much as of the code. Here every size is ready at once and they take short turns, each turn as
// long as the others and warmed up alike, so that a busy moment of the machine falls on all of them.
//
//   void scrollLargeGrid(benchmark::State& state) {
//     bench::expectGrowth(state, prepareGrid, {100, 100'000}, 1.2);
//   }
#pragma once

#include <chrono>
#include <functional>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/scene/Node.h"

namespace cardhall::bench {

// Makes the work of one size ready and answers one step of it (a frame, a pass over a stream). The sizes stay ready
// side by side; a step first puts its own things in place if another size had the stage.
using Workload = std::function<std::function<void()>(int size)>;

struct Turns {
  int turns = 20;
  // Steps that are not timed, after each change of size.
  int warmUpSteps = 2;
  // A turn takes steps until this much time has passed, and one at least.
  std::chrono::duration<double> length = std::chrono::milliseconds(20);
};

// The time of one step at each size, in seconds: the median of its turns.
std::vector<double> timeInTurns(const Workload& prepare, const std::vector<int>& sizes, Turns turns = {});

// The time of a step at the larger size, as a multiple of that at the smaller, is no more than `factor`.
void expectGrowth(benchmark::State& state, const Workload& prepare, std::pair<int, int> sizes, double factor,
                  Turns turns = {});

// Puts `node` on `parent` in place of the one whose turn it was, which keeps its actions for its next turn.
void takeTurn(Node& parent, Ref<Node>& shown, const Ref<Node>& node);

}  // namespace cardhall::bench
