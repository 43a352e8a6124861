// The column at the right edge of a table where a bet is picked on a stepped slider and confirmed.
#pragma once

#include "engine/scene/Layer.h"
#include "games/table/SteppedSlider.h"

namespace cardhall {

class Button;

struct BetRulerLook {
  std::string_view caption;
  // From the window's right edge to the slider's.
  float inset = 100;
  // As SteppedSliderLook has it.
  int margin = 0;
  float confirmScale = 1;
  // The slider and the button come just before it.
  int touchPriority = 0;
};

// As large as the window. A game's own ruler adds the backdrop, and says what confirming does.
class BetRuler : public Layer {
 public:
  explicit BetRuler(const BetRulerLook& look);

  // The thumb goes to the first.
  void setBets(std::vector<Gold> bets) { slider_->setSteps(std::move(bets)); }
  void gotoIdx(int index) { slider_->gotoStep(index); }
  // Greyed while the bet confirmed last waits for the server's answer.
  void setConfirmEnabled(bool isEnabled);

  // For a tap on the button while there are bets to pick from.
  Signal<int /*step*/, Gold /*bet*/> confirmed;

 private:
  void onConfirmBtnClicked();

  Ref<SteppedSlider> slider_;
  Ref<Button> confirm_;
};

}  // namespace cardhall
