// How fast frames become packets, and what the transport costs while nothing happens.
#include <ctime>
#include <thread>

#include "bench/Bench.h"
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
constexpr char kCutAndDecode[] = "network/cut and decode 100,000 frames of 64 bytes";

std::string streamOf(int frames) {
  constexpr std::size_t kPayloadSize = 64 - 3 - CPacket::kReceivedHeaderSize;
  const std::string frame = test::frameOf(test::serverPacket(7, test::Raw{std::string(kPayloadSize, 'x')}).getData());
  std::string stream;
  for (int i = 0; i < frames; ++i) stream += frame;
  return stream;
}

// The stream arrives all at once, the worst case for a cutter that moves what is left after every frame.
void cutAndDecode(benchmark::State& state, int frames) {
  const std::string stream = streamOf(frames);
  sPackage accumulator;
  const auto countPackets = [&] {
    accumulator.append(stream);
    int packets = 0;
    while (const auto frame = accumulator.split()) packets += PacketFactory::analyzeData(*frame).has_value();
    return packets;
  };
  // This first pass also has the system hand over the accumulator's pages, which is no part of cutting.
  if (countPackets() != frames) return state.SkipWithError("frames were lost");
  for (auto _ : state) benchmark::DoNotOptimize(countPackets());
}

void cutShortStream(benchmark::State& state) {
  cutAndDecode(state, kFrames);
  expectTime(state, kFrames * 1us);
}
BENCHMARK(cutShortStream)->Name(kCutAndDecode);

void cutLongStream(benchmark::State& state) {
  cutAndDecode(state, 10 * kFrames);
  // Linear is 10 and quadratic 100; the slack is for a stream that no longer fits the processor's cache.
  expectRelative(state, kCutAndDecode, 20);
}
BENCHMARK(cutLongStream)->Name("network/cut and decode ten times as many");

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
