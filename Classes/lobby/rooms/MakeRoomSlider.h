// The slider of the create-table dialog: it stops at each bet level, and a tag over its thumb shows the amount.
#pragma once

#include "com/security/network/Gold.h"
#include "engine/widgets/Slider.h"

namespace cardhall {

class Label;

class MakeRoomSlider : public Slider {
 public:
  // It starts on the last of the levels, which must not be empty. With a single level it does not move.
  static Ref<MakeRoomSlider> create(std::vector<Gold> levels) { return make<MakeRoomSlider>(std::move(levels)); }
  explicit MakeRoomSlider(std::vector<Gold> levels);

  Gold getAmount() const { return levels_[getNearestStop()]; }

 private:
  void initBetPoint();
  void showAmount();

  std::vector<Gold> levels_;
  Ref<Label> amount_;
};

}  // namespace cardhall
