// An upright slider over a list of amounts, with the chosen one on a tag beside its thumb.
#pragma once

#include <optional>
#include <vector>

#include "com/security/network/Gold.h"
#include "engine/widgets/Slider.h"

namespace cardhall {

class Label;

struct SteppedSliderLook {
  SliderPictures pictures;
  std::string_view tag;
  // Of the middle of the tag's right edge from that of the thumb's left edge, and of the amount from the tag's middle.
  Vec2 tagOffset;
  Vec2 amountOffset;
  float fontSize = 35;
  // So many steps' length at each end of the track is out of the thumb's reach.
  int margin = 0;
  // The nearest step counts and a released thumb jumps to it. Otherwise the step below the thumb counts.
  bool snaps = false;
};

class SteppedSlider : public Slider {
 public:
  static Ref<SteppedSlider> create(const SteppedSliderLook& look) { return make<SteppedSlider>(look); }
  explicit SteppedSlider(const SteppedSliderLook& look);

  // From the bottom up. The thumb goes to the first.
  void setSteps(std::vector<Gold> amounts);
  void gotoStep(int index);

  int getStep() const;
  // Nothing while there are no steps.
  std::optional<Gold> getAmount() const;
  // On the middle line of the track, in the slider's space.
  Vec2 getStepLocation(int index) const { return locationForValue(static_cast<float>(index + margin_)); }

 private:
  void showAmount();

  std::vector<Gold> amounts_;
  int margin_;
  bool snaps_;
  Ref<Label> amountLabel_;
};

}  // namespace cardhall
