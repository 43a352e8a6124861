/*
 * Keeps colour, opacity and size in the node's own properties and fills the content rectangle with
 * one call.
 */
#include "engine/render/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace cardhall {

ColorLayer::ColorLayer(Color color, int opacity, Size size) {
  setColor(color);
  setOpacity(opacity);
  Node::setContentSize(size);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) { renderer.drawRect(state, {{}, getContentSize()}); }

}  // namespace cardhall
