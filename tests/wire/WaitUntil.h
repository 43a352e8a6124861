// Waits in real time for another thread, while the test's own clock stands still.
#pragma once

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

namespace cardhall::test {

// Throws when `isDone` stays false for so long that it never will be true.
template <class Condition>
void waitUntil(const std::string& what, Condition isDone) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!isDone()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Gave up waiting until " + what);
    std::this_thread::sleep_for(50us);
  }
}

}  // namespace cardhall::test
