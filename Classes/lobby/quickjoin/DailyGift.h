// The popup with the five days of a login streak. The only way out of it is to claim today's gift.
#pragma once

#include "ui/dialogs/Popup.h"

namespace cardhall {

class SceneCommon;

class DailyGift : public Popup {
 public:
  // Shows the popup in the shell's top layer. Where a gift is on show already, none is added, and a daily one will be
  // claimed for this day.
  static void offer(SceneCommon& shell, int day);

  // Hidden until show(). A day outside 1 to 5 marks no tile.
  static Ref<DailyGift> create(int day) { return make<DailyGift>(day); }
  explicit DailyGift(int day);

  // The lower left corner of that day's tile, in the panel.
  Vec2 getItemPos(int day) const;

 private:
  void addCovers();
  void claimClick();

  int day_;
};

}  // namespace cardhall
