// What the rules of Tien Len and Sam cost when the player throws, taps a card or presses the arrange button.
#include "bench/Bench.h"
#include "games/tienlen_sam/shedding/rules/SheddingArranger.h"
#include "games/tienlen_sam/shedding/rules/SheddingAssist.h"
#include "games/tienlen_sam/shedding/rules/SheddingRule.h"
#include "tests/games/CardText.h"

namespace cardhall {
namespace {

using namespace std::chrono_literals;

// All that one question needs, prepared beforehand so that the timed loop does not pay for dealing
// or finding combinations.
struct Turn {
  SheddingLogic logic;
  SheddingCards::List table;
  SheddingCards::List play;
  SheddingCards::List hand;
};

// Each play is a combination of its hand, and lies on the table in the next turn.
std::vector<Turn> randomTurns() {
  // The fixed seed gives every benchmark here the same turns.
  std::mt19937 random(1);
  std::vector<Turn> turns;
  SheddingCards::List table;
  for (int i = 0; i < 1024; ++i) {
    // Even turns are Tien Len and odd ones Sam, so a turn meets a table laid under the other game:
    // turn 3 is Sam and faces the play of turn 2. The hands are dealt independently, so a play
    // need not beat the table.
    const SheddingLogic logic(i % 2 ? SheddingGame::Sam : SheddingGame::TienLen);
    const auto hand = test::randomCards(random, 13);
    // front() needs at least one combination for every hand dealt.
    const auto play = SheddingArranger(logic).combinations(hand).front();
    turns.push_back({logic, table, play, hand});
    table = play;
  }
  return turns;
}

// Iterations count single questions, 1024 to a pass, so atMost is meant for one question and not
// for the whole pass.
template <typename Question>
void askOfEveryTurn(benchmark::State& state, std::chrono::microseconds atMost, Question question) {
  const std::vector<Turn> turns = randomTurns();
  while (state.KeepRunningBatch(std::ssize(turns))) {
    for (const Turn& turn : turns) benchmark::DoNotOptimize(question(turn));
  }
  bench::expectTime(state, atMost);
}

void sheddingValidity(benchmark::State& state) {
  askOfEveryTurn(state, 1us,
                 [](const Turn& turn) { return CheckValidCard(turn.logic, turn.table, turn.play, turn.hand); });
}

void sheddingAssistAnswer(benchmark::State& state) {
  // One card of the play stands for the player's first tap, so the play must not be empty.
  askOfEveryTurn(state, 20us, [](const Turn& turn) {
    return SheddingAssist(turn.logic, turn.table, std::span(turn.play).first(1), turn.hand).OnTurnPlay();
  });
}

void sheddingAssistLead(benchmark::State& state) {
  // The empty table makes this a lead. Taking two cards requires a play of at least two.
  askOfEveryTurn(state, 20us, [](const Turn& turn) {
    return SheddingAssist(turn.logic, {}, std::span(turn.play).first(2), turn.hand).CheckGroup();
  });
}

void sheddingArrange(benchmark::State& state) {
  // The arranger works on the list it is given, so each question takes a copy and the next pass
  // meets the hand in its dealt order. The copy is part of the measured time.
  askOfEveryTurn(state, 20us, [](const Turn& turn) {
    SheddingCards::List hand = turn.hand;
    SheddingArranger(turn.logic).scanGroupCard(hand, SheddingArrangeMode::ByCombinations);
    return hand;
  });
}

BENCHMARK(sheddingValidity)->Name("rules/Tien Len and Sam, check a play");
BENCHMARK(sheddingAssistAnswer)->Name("rules/Tien Len and Sam, assist an answer");
BENCHMARK(sheddingAssistLead)->Name("rules/Tien Len and Sam, assist a lead");
BENCHMARK(sheddingArrange)->Name("rules/Tien Len and Sam, arrange a hand");

}  // namespace
}  // namespace cardhall
