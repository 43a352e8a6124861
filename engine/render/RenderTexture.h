// Shows a group of nodes as one picture, painted once; anchored at its centre.
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace cardhall {

// The canvas is painted at the surface's resolution when it is first drawn, and again whenever the pixels are lost.
// It is no child: its actions do not run. A ClippingNode on it does not clip.
class RenderTexture : public Node {
 public:
  static Ref<RenderTexture> create(Size size) { return make<RenderTexture>(size); }
  explicit RenderTexture(Size size);

  // Add what is to be painted to this; its origin is the picture's lower left corner.
  Node& getCanvas() { return *canvas_; }
  // Call it after changing the canvas.
  void repaint() { texture_.reset(); }

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  Ref<Node> canvas_ = Node::create();
  std::unique_ptr<Texture> texture_;
};

}  // namespace cardhall
