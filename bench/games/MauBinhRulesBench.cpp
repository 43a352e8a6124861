// How fast the rules of Mau Binh tell the kind of a chi.
#include "bench/Bench.h"
#include "games/bacay_lieng_maubinh/maubinh/rules/MBGroupCardLogic.h"
#include "tests/games/CardText.h"

namespace cardhall {
namespace {

void mauBinhClassify(benchmark::State& state) {
  // Too many hands for the processor to learn their branches by heart.
  std::vector<MBGroupCardLogic> hands(1 << 16);
  std::mt19937 random(1);
  for (MBGroupCardLogic& hand : hands) hand = MBGroupCardLogic(test::randomCards(random, MBGroupCardLogic::kChiSize));

  while (state.KeepRunningBatch(std::ssize(hands))) {
    for (const MBGroupCardLogic& hand : hands) benchmark::DoNotOptimize(hand.GetGroupKind());
  }
  bench::expectTime(state, std::chrono::nanoseconds(100));
}

BENCHMARK(mauBinhClassify)->Name("rules/Mau Binh, classify five cards");

}  // namespace
}  // namespace cardhall
