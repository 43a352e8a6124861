// Spreads independent pieces of work over the processor's cores.
#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <vector>

namespace cardhall::theme {

// Calls `work` with every index below `count`. A failure is thrown again once all threads have stopped.
template <class Work>
void inParallel(std::size_t count, Work work) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::future<void>> workers(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      for (std::size_t index = next++; index < count; index = next++) work(index);
    });
  }
  for (auto& worker : workers) worker.get();
}

}  // namespace cardhall::theme
