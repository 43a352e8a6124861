// A progress bar that fills over and over while an icon rolls along it. No screen uses it at present.
#pragma once

#include "engine/render/Sprite.h"

namespace cardhall {

class Label;
class ProgressTimer;

class ProcessBarView : public Sprite {
 public:
  static Ref<ProcessBarView> create() { return make<ProcessBarView>(); }
  ProcessBarView();

  // Holds the fill there.
  void setPercentage(float percentage);

 private:
  void onEnter() override;

  Ref<ProgressTimer> fill_;
  Ref<Label> label_;
  Ref<Node> icon_;
};

}  // namespace cardhall
