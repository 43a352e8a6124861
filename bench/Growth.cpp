/*
 * Prepares a workload at several sizes, times them in short interleaved turns and keeps the median
 * for each size. expectGrowth divides the second median by the first and passes the ratio on as
 * the row's figure. takeTurn serves workloads whose sizes share one parent node.
 */
#include "bench/Growth.h"

#include <algorithm>
#include <chrono>

#include "bench/Bench.h"

namespace cardhall::bench {

std::vector<double> timeInTurns(const Workload& prepare, const std::vector<int>& sizes, Turns turns) {
  using Clock = std::chrono::steady_clock;
  std::vector<std::function<void()>> steps;
  for (const int size : sizes) steps.push_back(prepare(size));

  std::vector<std::vector<double>> timesOfTurns(sizes.size());
  for (int turn = 0; turn < turns.turns; ++turn) {
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      for (int warm = 0; warm < turns.warmUpSteps; ++warm) steps[i]();
      int count = 0;
      const auto start = Clock::now();
      auto end = start;
      do {
        steps[i]();
        ++count;
        end = Clock::now();
      } while (end - start < turns.length);
      timesOfTurns[i].push_back(std::chrono::duration<double>(end - start).count() / count);
    }
  }
  std::vector<double> medians;
  for (auto& times : timesOfTurns) {
    // With 20 turns this is index 10, the eleventh smallest; nth_element puts it in place without
    // sorting the rest.
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::ranges::nth_element(times, middle);
    medians.push_back(*middle);
  }
  return medians;
}

void expectGrowth(benchmark::State& state, const Workload& prepare, std::pair<int, int> sizes, double factor,
                  Turns turns) {
  std::vector<double> times;
  for (auto _ : state) times = timeInTurns(prepare, {sizes.first, sizes.second}, turns);
  expectFigure(state, times[1] / times[0], factor, "x");
}

void takeTurn(Node& parent, Ref<Node>& shown, const Ref<Node>& node) {
  // A node that already has a parent stays put, so only the first step of a turn swaps.
  if (node->getParent()) return;
  if (shown) shown->detachFromParent();
  shown = parent.addChild(node);
}

}  // namespace cardhall::bench
