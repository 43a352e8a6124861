// cardhall-sandbox: runs the local servers in real time until it is told to stop.
#include <chrono>
#include <csignal>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "sandbox/Files.h"
#include "sandbox/Sandbox.h"

namespace {

using namespace cardhall::sandbox;

constexpr int kPasswordRounds = 600'000;
constexpr timespec kPause = {.tv_sec = 0, .tv_nsec = 10'000'000};

std::string defaultDataDir() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data == '/') return fmt::format("{}/cardhall-sandbox", data);
  const char* home = std::getenv("HOME");
  return fmt::format("{}/.local/share/cardhall-sandbox", home ? home : ".");
}

// Before any thread starts, so that the signals wait for the main loop to collect them.
sigset_t blockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&signals, signal);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

void run(Options options, const std::string& deploymentFile) {
  const sigset_t stopSignals = blockStopSignals();
  Sandbox sandbox(std::move(options));
  if (!deploymentFile.empty()) replaceFile(deploymentFile, sandbox.deployment().dump() + '\n');
  fmt::print("The sandbox is listening on {}.\n", sandbox.deployment()["configHost"].asString());
  std::fflush(stdout);

  auto last = std::chrono::steady_clock::now();
  while (sigtimedwait(&stopSignals, nullptr, &kPause) < 0) {
    const auto now = std::chrono::steady_clock::now();
    sandbox.step(std::chrono::duration<double>(now - last).count());
    last = now;
  }
}

}  // namespace

int main(int argc, char** argv) try {
  Options options{.dataDir = defaultDataDir(),
                  .seed = std::random_device()(),
                  .startTime = std::time(nullptr),
                  .passwordRounds = kPasswordRounds,
                  .keepsRecords = false};
  std::string deploymentFile;

  CLI::App app("Local servers for cardhall, with bots and play money.", "cardhall-sandbox");
  app.add_option("--data-dir", options.dataDir, "Where accounts are kept")->type_name("DIR")->capture_default_str();
  app.add_option("--seed", options.seed, "Makes deals and bots repeat")->type_name("N");
  app.add_option("--write-deployment", deploymentFile, "Written for the client once the servers listen")
      ->type_name("FILE");
  CLI11_PARSE(app, argc, argv);

  run(std::move(options), deploymentFile);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "cardhall-sandbox: {}\n", error.what());
  return 1;
}
