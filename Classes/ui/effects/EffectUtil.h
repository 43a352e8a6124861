// Plays a short animation over the scene and then removes it, so that whoever started it may forget it.
#pragma once

#include "engine/scene/Layer.h"
#include "ui/Stacking.h"

namespace cardhall {

class EffectUtil : public Layer {
 public:
  // The whole of it in one call: EffectUtil::play(banner, sequence(fadeIn(0.2F), delay(2), fadeOut(1))).
  static void play(Ref<Node> node, ActionPtr action, int z = zorder::kEffect);

  static Ref<EffectUtil> create() { return make<EffectUtil>(); }

  // The node runs `show` and then `hide`. When they are over, `next` is started at zorder::kEffect.
  void setEffect(Ref<Node> node, ActionPtr show, ActionPtr hide = nullptr, Ref<EffectUtil> next = nullptr);
  void startEffect(int z = zorder::kEffect);

 private:
  void onEffectEnd();

  Ref<EffectUtil> next_;
};

}  // namespace cardhall
