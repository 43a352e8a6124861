/*
 * Sizes each layer to the design resolution in force when it is built.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace cardhall {

Size winSize() { return Director::getInstance().getWinSize(); }

Layer::Layer() {
  setAnchorIgnored(true);
  setAnchorPoint(anchor::kCenter);
  Node::setContentSize(winSize());
}

}  // namespace cardhall
