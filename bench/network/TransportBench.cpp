// How fast frames become packets, and what the transport costs while nothing happens.
#include <ctime>
#include <thread>

#include "bench/Bench.h"
#include "bench/Growth.h"
#include "com/security/network/PacketFactory.h"
#include "com/security/network/SocketEV.h"
#include "com/security/network/sPackage.h"
#include "tests/wire/ConnectNow.h"
#include "tests/wire/MemorySocket.h"
#include "tests/wire/Wire.h"

namespace cardhall::bench {
namespace {

using namespace std::chrono_literals;

constexpr int kFrames = 100'000;

std::string streamOf(int frames) {
  constexpr std::size_t kPayloadSize = 64 - 3 - CPacket::kReceivedHeaderSize;
  const std::string frame = test::frameOf(test::serverPacket(7, test::Raw{std::string(kPayloadSize, 'x')}).getData());
  std::string stream;
  for (int i = 0; i < frames; ++i) stream += frame;
  return stream;
}

// One pass over a stream that arrives all at once, the worst case for a cutter that moves what is left after every
// frame. It counts the packets.
std::function<int()> cutterOf(int frames) {
  const auto stream = std::make_shared<std::string>(streamOf(frames));
  const auto accumulator = std::make_shared<sPackage>();
  return [stream, accumulator] {
    accumulator->append(*stream);
    int packets = 0;
    while (const auto frame = accumulator->split()) packets += PacketFactory::analyzeData(*frame).has_value();
    return packets;
  };
}

// The first pass also has the system hand over the accumulator's pages, which is no part of cutting.
std::function<int()> warmCutterOf(benchmark::State& state, int frames) {
  auto pass = cutterOf(frames);
  if (pass() != frames) state.SkipWithError("frames were lost");
  return pass;
}

void cutShortStream(benchmark::State& state) {
  const auto pass = warmCutterOf(state, kFrames);
  for (auto _ : state) benchmark::DoNotOptimize(pass());
  expectTime(state, kFrames * 1us);
}
BENCHMARK(cutShortStream)->Name("network/cut and decode 100,000 frames of 64 bytes");

void cutLongStream(benchmark::State& state) {
  const auto prepare = [&state](int frames) -> std::function<void()> {
    return [pass = warmCutterOf(state, frames)] { benchmark::DoNotOptimize(pass()); };
  };
  // Linear is 10 and quadratic 100; the slack is for a stream that no longer fits the processor's cache.
  expectGrowth(state, prepare, {kFrames, 10 * kFrames}, 20, {.turns = 7, .warmUpSteps = 1, .length = 100ms});
}
BENCHMARK(cutLongStream)->Name("network/cut and decode ten times as many, against 100,000")->Iterations(1);

struct CountingListener : ClientListener {
  void onReceived(const CPacket&) override { ++packets; }

  int packets = 0;
};

void deliverStream(benchmark::State& state) {
  test::MemorySocket::install(streamOf(kFrames));
  auto& transport = SocketEV::getInstance();
  for (auto _ : state) {
    const auto listener = make<CountingListener>();
    transport.setListener(listener, nullptr);
    transport.connect("memory", 1);
    while (listener->packets < kFrames) Scheduler::getInstance().tick(0);
    transport.disconnect();
  }
  expectTime(state, kFrames * 1us);
}
BENCHMARK(deliverStream)->Name("network/100,000 frames from the socket to a listener");

// The processor time of the whole process while its main thread sleeps.
void idle(benchmark::State& state, bool isConnected) {
  constexpr std::chrono::duration<double> kPause = 500ms;
  test::MemorySocket::install();
  test::connectNow("memory", 1);
  if (!isConnected) SocketEV::getInstance().disconnect();
  double busy = 0;
  for (auto _ : state) {
    const std::clock_t start = std::clock();
    std::this_thread::sleep_for(kPause);
    busy = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  }
  expectFigure(state, 100 * busy / kPause.count(), 0.1, "% CPU");
  SocketEV::getInstance().disconnect();
}
BENCHMARK_CAPTURE(idle, closed, false)->Name("network/idle with no connection")->Iterations(1);
BENCHMARK_CAPTURE(idle, open, true)->Name("network/idle on a silent connection")->Iterations(1);

}  // namespace
}  // namespace cardhall::bench
