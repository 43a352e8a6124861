// The numbers that the parts of the room browser share.
#pragma once

namespace cardhall::room_browser {

inline constexpr int kTouchPriority = -1000;
// How long the server may take over a request, in seconds.
inline constexpr float kAnswerTime = 10;
// A player must own this many times a table's stake.
inline constexpr int kStakesToSitDown = 3;

}  // namespace cardhall::room_browser
