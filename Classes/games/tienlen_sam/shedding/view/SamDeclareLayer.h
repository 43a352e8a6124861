// Asks the player, for a few seconds after the deal, whether to declare Sam.
#pragma once

#include "engine/scene/Layer.h"

namespace cardhall {

class CountDownEffect;

// Hidden until show(). It goes when the player cancels or the time is up; after a declaration it waits for hide().
class SamDeclareLayer : public Layer {
 public:
  static Ref<SamDeclareLayer> create(Callback onDeclare, Callback onCancel) {
    return make<SamDeclareLayer>(std::move(onDeclare), std::move(onCancel));
  }
  SamDeclareLayer(Callback onDeclare, Callback onCancel);

  void show(int seconds);
  void hide();

 private:
  void onCancelBtnClick();

  Callback onCancel_;
  Ref<CountDownEffect> countdown_;
};

}  // namespace cardhall
