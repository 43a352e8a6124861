// The numbers by which the servers of Tien Len and Sam name things. A server may send any other value as well.
#pragma once

#include <cstdint>

namespace cardhall {

// Beside those of TableCommand.
enum class SheddingCommand : std::int16_t {
  GameResult = 3016,
  ChangeTurn = 3018,
  SuddenWin = 3019,
  UpdateMyCard = 3020,
  PlayCard = 3021,
  PassTurn = 3022,
  PassInfo = 3023,
  FineMoney = 3024,
  EndCard = 3028,
  DeterminePlayer = 3031,
  SamDeclare = 3032,
  SamSuccess = 3033,
  SamFailed = 3034,
  SamRequest = 3035,
  SamCancel = 3036,
  UpdateMatch = 3053,
  RequestViewInfo = 3059,
  ViewInfo = 3060,
};

enum class SheddingMode {
  Traditional = 0,     // Played on until every place is taken.
  CardCounting = 1,    // The first one out is paid for each card that the others hold.
  WinnerTakesAll = 2,  // The first one out takes everyone's bet.
};

enum class SheddingRank {
  None = -1,
  InstantWin = 0,
  First = 1,
  Second = 2,
  Third = 3,
  Last = 4,
  NeverPlayed = 5,    // "Cong": the game ended before this player could throw a card.
  Compensating = 10,  // "Den", in Sam: pays for the whole table.
};

// "Toi trang": a hand that wins as it is dealt.
enum class SheddingInstantWin {
  FivePairRun = 0,
  FourThrees = 1,
  FourTwos = 2,
  DragonStraight = 3,
  AllPairs = 4,  // Six in Tien Len, five in Sam.
  ThreePairRun = 7,
  FourPairRun = 8,
  AllBlack = 9,
  AllRed = 10,
};

}  // namespace cardhall
