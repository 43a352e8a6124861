/*
 * Brackets the drawing of a subtree with a clip that is pushed on the renderer before it and
 * popped after it, so later nodes are not clipped.
 */
#include "engine/render/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace cardhall {

void ClippingNode::drawTree(Renderer& renderer, const DrawState& state) {
  if (!stencil_) return;
  renderer.pushStencil(*stencil_, state, alphaThreshold_);
  Node::drawTree(renderer, state);
  renderer.popStencil();
}

void ScissorNode::drawTree(Renderer& renderer, const DrawState& state) {
  renderer.pushScissor(state.toWorld.apply(Rect{{}, getContentSize()}));
  Node::drawTree(renderer, state);
  renderer.popScissor();
}

}  // namespace cardhall
