// How long the rules of Phom take to find the best show of a hand, as they do when melds are to be shown.
#include <random>

#include "bench/Bench.h"
#include "games/phom_chan/phom/rules/TalaLogic.h"

namespace cardhall {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kHandSize = 10;

// How much of the search a hand costs: its base melds, when the search does not stop early at three melds.
std::size_t searchSize(const TalaCards& hand) {
  const auto solutions = TalaLogic::getAllSolution(hand);
  const bool stopsEarly = !solutions.empty() && solutions.back().size() == 3;
  const std::size_t melds = TalaLogic::findAllSuit(hand).size();
  return stopsEarly ? 0 : melds * melds * melds + solutions.size();
}

// Of many hands crowded with melds, some with eaten cards, the one that makes the search work hardest.
TalaCards worstHand() {
  std::mt19937 random(1);
  // All the twos and threes and two fours: ten base melds, and no three of them apart.
  TalaCards worst;
  for (int id = Card::of(1, 0).id(); id <= Card::of(3, 1).id(); ++id) worst.emplace_back(Card(id));
  std::size_t worstSize = searchSize(worst);
  for (int round = 0; round < 20'000; ++round) {
    TalaCards deck;
    for (int id = 0; id < 16 + 4 * (round % 4); ++id) deck.emplace_back(Card(id));
    std::shuffle(deck.begin(), deck.end(), random);
    deck.erase(deck.begin() + kHandSize, deck.end());
    for (std::size_t i = random() % 4; i > 0; --i) deck[i] = TalaCard(deck[i].value(), true);
    if (const std::size_t size = searchSize(deck); size > worstSize) {
      worstSize = size;
      worst = deck;
    }
  }
  return worst;
}

void phomBestShow(benchmark::State& state) {
  const TalaCards hand = worstHand();
  for (auto _ : state) benchmark::DoNotOptimize(TalaLogic::kiemTraHaBai(TalaLogic::tuDongHaBai(hand)));
  // A twentieth of a frame at 60 Hz.
  bench::expectTime(state, 833us);
}

BENCHMARK(phomBestShow)->Name("rules/Phom, best show of the worst ten-card hand");

}  // namespace
}  // namespace cardhall
