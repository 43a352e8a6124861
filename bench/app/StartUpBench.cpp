// From the start of the client's process to a login screen that takes input.
#include <fstream>
#include <thread>

#include "bench/Bench.h"
#include "core/model/UserVO.h"
#include "engine/storage/UserDefault.h"
#include "sandbox/Sandbox.h"
#include "tests/support/Process.h"

namespace cardhall::bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Both the registered name of the yardstick and the reference that startAgainstBareWindow states,
// so the two cannot drift apart.
constexpr const char* kBareWindow = "start-up/bare window with the same sheets";
constexpr const char* kSheets[] = {"iml0", "iml1", "dom", "eff1", "bg1", "pl0", "pl1", "pl2", "bg2"};
constexpr int kStarts = 3;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void loadBareWindow(benchmark::State& state) {
  test::useHeadlessDrivers();
  std::vector<std::string> command{CARDHALL_BARE_WINDOW};
  for (const char* sheet : kSheets) command.push_back(test::themeFolder() + "/" + sheet + ".png");
  for (auto _ : state) {
    // An iteration covers the whole life of the process, from its launch to its exit.
    if (test::Process(command).wait() != 0) return state.SkipWithError("the bare window failed");
  }
}
BENCHMARK(loadBareWindow)->Name(kBareWindow)->Iterations(kStarts);

// The client checks its stored token when the preloader leaves, by which time the login scene has been drawn under it.
void timeStarts(benchmark::State& state) {
  test::useHeadlessDrivers();
  sandbox::Sandbox sandbox;
  const test::TemporaryFolder data;
  const std::string deployment = data.path() + "/deployment.json";
  std::ofstream(deployment) << sandbox.deployment().dump();
  // Has to come before setToken below, so that the token is stored in the folder that the client
  // is given as its data directory.
  UserDefault::getInstance().setDirectory(data.path());

  // The sandbox's list of requests grows over all the iterations, so the third start is over only
  // when three get_info requests have come in.
  std::size_t starts = 0;
  for (auto _ : state) {
    UserVO::setToken(sandbox.createAccount("player" + std::to_string(starts)).token);
    const auto start = Clock::now();
    test::Process client({CARDHALL_CLIENT, "--deployment", deployment, "--data-dir", data.path()});
    // The count goes up after the account was named, so the first is "player0" and waits for one
    // request. Polling every 500 µs can add about half a millisecond to the result.
    for (++starts; sandbox.webRequests("get_info").size() < starts; std::this_thread::sleep_for(500us)) {
      if (client.hasEnded() || secondsSince(start) > 30) return state.SkipWithError("the client did not start");
    }
    // Taken while the client is still running, so that ending it is not counted.
    state.SetIterationTime(secondsSince(start));
  }
}

void startAgainstBareWindow(benchmark::State& state) {
  timeStarts(state);
  expectRelative(state, kBareWindow, 1.5);
}
BENCHMARK(startAgainstBareWindow)->Name("start-up/to the login screen")->Iterations(kStarts)->UseManualTime();

void startAgainstClock(benchmark::State& state) {
  // The same starts are timed again in a row of their own, because expectTime and expectRelative
  // write the same limit and the later call would replace the earlier.
  timeStarts(state);
  expectTime(state, 1s);
}
BENCHMARK(startAgainstClock)->Name("start-up/to the login screen, by the clock")->Iterations(kStarts)->UseManualTime();

}  // namespace
}  // namespace cardhall::bench
