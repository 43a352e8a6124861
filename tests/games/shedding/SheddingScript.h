// A game of Tien Len or Sam from the seat to the next match, and the commands of both, for the fuzz targets.
#pragma once

#include "tests/games/shedding/SheddingPackets.h"
#include "tests/support/TableFuzzer.h"

namespace cardhall::test::shedding {

inline TableFuzzer makeFuzzer(const char* gameId, ListenerFactory createListener) {
  using enum SheddingCommand;
  return TableFuzzer(
      gameId, std::move(createListener),
      {GameResult, ChangeTurn, SuddenWin, UpdateMyCard, PlayCard, PassTurn, PassInfo, FineMoney, EndCard,
       DeterminePlayer, SamDeclare, SamSuccess, SamFailed, SamRequest, SamCancel, UpdateMatch, ViewInfo},
      {joined(), snapshot(), gameStart(), revealed(0, "4s 2h"), result({1, 2, 3, -6}, {1, 2, 3, 4}), gameEnd(),
       newMatch(), gameStart(), ownCards("3s 5s 5c 6s 6d 7c 7h 9s 9c 2h"), serverPacket(SamRequest, Byte(5)),
       turn(1, true), played(1, "4s 4c"), passed(3), left(0), turn(2)});
}

}  // namespace cardhall::test::shedding
