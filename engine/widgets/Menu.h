// A layer that follows one finger over the buttons among its children, and activates the one it is lifted from.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/Button.h"

namespace cardhall {

inline constexpr int kMenuTouchPriority = -128;

// It sits at (0, 0), so its buttons are positioned as if they were children of its parent. It swallows a touch that
// begins on a visible, enabled button, and no other. setTouchEnabled(false) switches all its buttons off.
class Menu : public Layer {
 public:
  static Ref<Menu> create(int touchPriority = kMenuTouchPriority) { return make<Menu>(touchPriority); }
  explicit Menu(int touchPriority = kMenuTouchPriority);

  bool touchBegan(const Touch& touch) override;
  void touchMoved(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;
  void touchCancelled(const Touch& touch) override;

 private:
  Button* findButtonAt(Vec2 worldPoint) const;
  void press(Button* button);

  Handle<Button> pressed_;
  bool isTracking_ = false;
};

}  // namespace cardhall
