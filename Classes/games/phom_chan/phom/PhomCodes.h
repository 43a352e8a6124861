// The numbers by which the Phom server names its commands, beside those of TableCommand.
#pragma once

#include <cstdint>

namespace cardhall {

enum class PhomCommand : std::int16_t {
  GetCard = 3017,  // From the client: draw (kNoSeat) or eat from that chair.
  ThrowCard = 3018,
  ShowPhom = 3019,
  TaiLuot = 3020,  // "Tai": the chair takes the turn back, after an eat.
  SpendCard = 3021,
  UpdateMyCard = 3022,
  ChangeTurn = 3023,
  RequestShowPhom = 3024,
  NotifyU = 3025,
  GameResult = 3026,
  RequestSpendCard = 3027,
  TakeChair = 3028,
  NewViewerTakeChair = 3029,
  UpdateViewer = 3030,
  UpdateMatch = 3031,
  Jackpot = 3034,
  Unknown3300 = 3300,
  RequestThrowAndSpendCard = 3635,
};

// How a chair stands, as the server numbers it.
namespace phom_status {
inline constexpr int kSeated = 1;
inline constexpr int kStayed = 2;
inline constexpr int kPlaying = 3;
inline constexpr int kWatching = 4;
inline constexpr int kLeft = 13;
}  // namespace phom_status

}  // namespace cardhall
