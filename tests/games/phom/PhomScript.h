// A game of Phom from the seat to the next match, and the game's commands, for the fuzz target.
#pragma once

#include "tests/games/phom/PhomPackets.h"
#include "tests/support/TableFuzzer.h"

namespace cardhall::test::phom {

// Hands the fuzzer the game's commands and a script of packets that fit together. Some commands,
// such as Jackpot and UpdateMatch, have no packet in the script.
inline TableFuzzer makeFuzzer(ListenerFactory createListener) {
  using enum PhomCommand;
  Snapshot snap;
  // The left chair holds a hidden card and an eaten 8h, besides a discard and a meld, so that
  // restoring has something of each kind to draw.
  snap.chairs[Seats::kLeft] = {
      .hand = {-1, id("8h")}, .eatenFlags = {0, 1}, .discards = ids("As"), .melds = {ids("Ks Kc Kd")}};
  // The order of the script matters. The player's ten cards lose Kc and gain 9c, which the left
  // chair must have thrown first; the ten in showRequest() are that result. Six of them are shown,
  // and 5h can be laid off because the right chair has already shown 6h 7h 8h.
  return TableFuzzer(game_id::kPhom, std::move(createListener),
                     {GetCard, ThrowCard, ShowPhom, TaiLuot, SpendCard, UpdateMyCard, ChangeTurn, RequestShowPhom,
                      NotifyU, GameResult, RequestSpendCard, TakeChair, NewViewerTakeChair, UpdateViewer, UpdateMatch,
                      Jackpot, Unknown3300, RequestThrowAndSpendCard},
                     {joined(),
                      snapshot(snap),
                      gameStart(),
                      ownCards("2s 3s 4s 9h 9d Kc Qd 7c 5h Js"),
                      turn(Seats::kOwn, false),
                      threw(Seats::kOwn, id("Kc")),
                      turn(Seats::kLeft, true),
                      drew(Seats::kLeft, 0),
                      threw(Seats::kLeft, id("9c")),
                      turn(Seats::kOwn, true),
                      ate(Seats::kLeft, Seats::kOwn, id("9c"), kBet, Seats::kTop, true),
                      showRequest(Seats::kOwn, "2s 3s 4s 9c 9d 9h Qd 7c 5h Js"),
                      shown(Seats::kOwn, "2s 3s 4s 9c 9d 9h"),
                      shown(Seats::kRight, "6h 7h 8h"),
                      spendRequest(Seats::kOwn),
                      spent(Seats::kOwn, "5h", Seats::kRight, "6h"),
                      serverPacket(TaiLuot, Byte(Seats::kTop)),
                      wentOut(Seats::kTop, "Ah 2h 3h Qs Qc Qd", {1, 2, -3, 0}, 1, true),
                      result({-kBet, kBet, 0, 0}, {1, 0, 2, 3}),
                      gameEnd(),
                      left(Seats::kTop)});
}

}  // namespace cardhall::test::phom
