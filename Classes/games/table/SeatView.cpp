/*
 * Builds a seat around the player's profile widget and takes on that widget's size.
 */
#include "games/table/SeatView.h"

namespace cardhall {

SeatView::SeatView(const st_PlayerFull& player)
    : chair_(player.seat), profile_(addAt(GameProfile::create(), anchor::kBottomLeft, {})) {
  setContentSize(profile_->getContentSize());
  profile_->setPlayer(player);
}

}  // namespace cardhall
