// One player's place at a table: the seat widget, to which each game adds its cards, chips and badges.
#pragma once

#include "engine/scene/Layer.h"
#include "ui/table/GameProfile.h"

namespace cardhall {

// A new occupant gets a new SeatView, and so inherits nothing from the last.
class SeatView : public Layer {
 public:
  // The seat widget starts at the origin, showing `player`.
  explicit SeatView(const st_PlayerFull& player);

  int getChair() const { return chair_; }
  GameProfile& getProfile() const { return *profile_; }
  // The middle of the seat widget, in the seat's space and in the table's.
  Vec2 getProfileCenter() const { return profile_->getBoundingBox().center(); }
  Vec2 getCenterOnTable() const { return getTransformToParent().apply(getProfileCenter()); }

  // The faded look of a player who only watches.
  virtual void setViewer(bool isViewer) { profile_->fade(isViewer); }

 private:
  int chair_;
  Ref<GameProfile> profile_;
};

}  // namespace cardhall
