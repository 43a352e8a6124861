// The draw pile in the middle of the Chan table: a plate with a card face down, and the button that draws.
#pragma once

#include "engine/scene/Layer.h"

namespace cardhall {

class Button;
class Sprite;

class ChanCardPool : public Layer {
 public:
  static Ref<ChanCardPool> create(Callback onDraw) { return make<ChanCardPool>(std::move(onDraw)); }
  // A tap on the enabled button calls `onDraw` and disables it.
  explicit ChanCardPool(Callback onDraw);

  bool canBoc() const;
  void setCanBoc(bool canDraw);
  // Where drawn cards fly from.
  Vec2 getPositionToWorld() const;

 private:
  void onClick();

  Callback onDraw_;
  Ref<Sprite> plate_;
  Ref<Sprite> card_;
  Ref<Button> button_;
};

}  // namespace cardhall
