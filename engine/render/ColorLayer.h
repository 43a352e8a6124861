// A layer filled with its colour at its opacity.
#pragma once

#include "engine/scene/Layer.h"

namespace cardhall {

class ColorLayer : public Layer {
 public:
  static Ref<ColorLayer> create(Color color, int opacity = kOpaque, Size size = winSize()) {
    return make<ColorLayer>(color, opacity, size);
  }
  explicit ColorLayer(Color color, int opacity = kOpaque, Size size = winSize());

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;
};

}  // namespace cardhall
