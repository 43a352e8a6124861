// A dark layer that swallows touches while it is shown, with a turning wheel and a message if asked for.
#pragma once

#include "engine/render/ColorLayer.h"

namespace cardhall {

class Label;

// It starts hidden.
class CoverLayer : public ColorLayer {
 public:
  static constexpr int MESSAGE_TAG = 10;

  static Ref<CoverLayer> create(Color color, int opacity, int touchPriority, Size size = winSize()) {
    return make<CoverLayer>(color, opacity, touchPriority, size);
  }
  static Ref<CoverLayer> createWithLoading(Color color, int opacity, int touchPriority, Size size = winSize());
  CoverLayer(Color color, int opacity, int touchPriority, Size size);

  // Both empty the message.
  void show(bool isCovering);
  // Fades in or out, and blocks touches until it has gone.
  void showWithAnimation(bool isCovering);

  // Only a cover with loading has a message.
  void changeMessageText(std::string_view text);

 private:
  void setPresent(bool isPresent);

  int fullOpacity_;
  bool isCovering_ = false;
};

}  // namespace cardhall
