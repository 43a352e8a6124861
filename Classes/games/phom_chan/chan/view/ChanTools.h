// The local seat's action bars and its chip display.
#pragma once

#include "com/security/network/Gold.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"

namespace cardhall {

class Button;
class MyPlayerArea;
class NumberLabelUtil;

// What a button of the action bar asks the seat to do.
enum class ChanAction { Chiu = 1, Eat = 2, Duoi = 3, U = 4, Throw = 5 };

// Eat in the middle, chiu above it, duoi on its right and throw on its left. The table does not show it.
class ToolPlayer : public Layer {
 public:
  static Ref<ToolPlayer> create(MyPlayerArea& area) { return make<ToolPlayer>(area); }
  explicit ToolPlayer(MyPlayerArea& area);

  void setEnableTouchThrow(bool isEnabled);
  void setEnableTouchEated(bool isEnabled);
  void setEnableTouchDuoi(bool isEnabled);

 private:
  void onClick(ChanAction action);

  Handle<MyPlayerArea> area_;
  Ref<Button> eat_;
  Ref<Button> duoi_;
  Ref<Button> throw_;
};

// The bar of the U, hidden, whose buttons send nothing.
class ToolGamePlayer : public Sprite {
 public:
  static Ref<ToolGamePlayer> create() { return make<ToolGamePlayer>(); }
  ToolGamePlayer();
};

// The player's chips on a dark pill.
class ChanProfileUser : public Sprite {
 public:
  static Ref<ChanProfileUser> create() { return make<ChanProfileUser>(); }
  ChanProfileUser();

  void setChip(Gold chips, bool isAnimated);
  Gold getChip() const { return chips_; }

 private:
  Ref<NumberLabelUtil> money_;
  Gold chips_ = 0;
};

}  // namespace cardhall
