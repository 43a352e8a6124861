// The busiest frames of a Ba Cay table: every seat's side-bet buttons while betting, and the results on six seats.
#include "bench/Screen.h"
#include "sandbox/Sandbox.h"
#include "tests/players/BaCayPlayer.h"

namespace cardhall {
namespace {

// False means that the error is already on the state, so the callers return without measuring.
bool sitAndBet(test::AppDriver& app, test::BaCayPlayer& player, benchmark::State& state) {
  app.enterLobby(game_id::kBaCay);
  // The plan is for the next table, so it has to come before sitting down.
  app.sandbox().planNextTable({.seat = 1});
  app.sitDown();
  if (!player.waitToBet()) {
    state.SkipWithError("No betting began.");
    return false;
  }
  // The dealer places no bet of his own here, but joins the pot and takes side bets like any other
  // seat.
  if (!test::BaCayPlayer::isDealer()) player.bet(2);
  player.joinPot();
  player.takeSideBets();
  return true;
}

void drawBaCaySideBets(benchmark::State& state) {
  test::AppDriver app;
  test::BaCayPlayer player(app);
  if (!sitAndBet(app, player, state)) return;
  bench::measureScreen(state, app);
}

void drawBaCayResult(benchmark::State& state) {
  test::AppDriver app;
  test::BaCayPlayer player(app);
  if (!sitAndBet(app, player, state)) return;
  // The cards have to be dealt before they can be revealed, and the result is awaited only after
  // that.
  if (!player.waitToPeek()) return state.SkipWithError("No cards were dealt.");
  player.reveal();
  if (!app.runUntil([&] { return app.findPicture("text_ketqua.png") != nullptr; }, 30)) {
    return state.SkipWithError("No result came.");
  }
  // The wait ends as soon as the picture exists, so this moves the measured frame past its first
  // appearance.
  app.run(0.6F);
  bench::measureScreen(state, app);
}

BENCHMARK(drawBaCaySideBets)->Name("draw/Ba Cay, side bets")->Iterations(bench::kScreenFrames);
BENCHMARK(drawBaCayResult)->Name("draw/Ba Cay, result")->Iterations(bench::kScreenFrames);

}  // namespace
}  // namespace cardhall
