// Nodes that show only part of their children: what lies within a shape, or within a rectangle.
#pragma once

#include "engine/scene/Node.h"

namespace cardhall {

// The stencil is placed like a child but is none: it is not seen, and its actions do not run.
class ClippingNode : public Node {
 public:
  static Ref<ClippingNode> create(Ref<Node> stencil = nullptr) { return make<ClippingNode>(std::move(stencil)); }
  explicit ClippingNode(Ref<Node> stencil = nullptr) : stencil_(std::move(stencil)) {}

  // Without a stencil nothing shows.
  void setStencil(Ref<Node> stencil) { stencil_ = std::move(stencil); }
  const Ref<Node>& getStencil() const { return stencil_; }

  // Only the stencil's pixels with more alpha than this let the children through. At 1, the default, all of them do.
  void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

 protected:
  void drawTree(Renderer& renderer, const DrawState& state) override;

 private:
  Ref<Node> stencil_;
  float alphaThreshold_ = 1;
};

// Clips to the upright box around its content, which is much cheaper than a stencil.
class ScissorNode : public Node {
 public:
  static Ref<ScissorNode> create(Size size) { return make<ScissorNode>(size); }
  explicit ScissorNode(Size size = {}) { Node::setContentSize(size); }

 protected:
  void drawTree(Renderer& renderer, const DrawState& state) override;
};

}  // namespace cardhall
