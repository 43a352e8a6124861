// A sandbox in real time, for a client in another process.
#pragma once

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "sandbox/Sandbox.h"
#include "tests/support/Process.h"

namespace cardhall::test {

class SystemFixture : public ::testing::Test {
 protected:
  SystemFixture() { useHeadlessDrivers(); }

  // False when `limit` has passed first. The default is far more than a busy machine needs.
  [[nodiscard]] bool serveUntil(const std::function<bool()>& isDone,
                                std::chrono::milliseconds limit = std::chrono::seconds(90)) {
    constexpr std::chrono::duration<double> kStep(0.005);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!isDone()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(kStep);
      sandbox_.step(kStep.count());
    }
    return true;
  }

  std::string writeDeployment(const std::string& text) const {
    std::string path = folder_.path() + "/deployment.json";
    std::ofstream(path) << text;
    return path;
  }

  sandbox::Sandbox sandbox_{{.offersDailyGift = false}};
  TemporaryFolder folder_;
  TemporaryFolder data_;
};

}  // namespace cardhall::test
