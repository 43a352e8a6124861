/*
 * Wraps a node and its actions in a layer that removes itself when they end. The effect is set
 * first and then started, which adds the layer to the scene.
 */
#include "ui/effects/EffectUtil.h"

#include "engine/actions/Actions.h"

namespace cardhall {

void EffectUtil::play(Ref<Node> node, ActionPtr action, int z) {
  const auto runner = create();
  runner->setEffect(std::move(node), std::move(action));
  runner->startEffect(z);
}

// The actions wait until the runner is in the scene.
void EffectUtil::setEffect(Ref<Node> node, ActionPtr show, ActionPtr hide, Ref<EffectUtil> next) {
  next_ = std::move(next);
  auto steps = actionList(std::move(show));
  if (hide) steps.push_back(std::move(hide));
  steps.push_back(call(guarded(this, &EffectUtil::onEffectEnd)));
  addChild(std::move(node))->runAction(sequence(std::move(steps)));
}

void EffectUtil::startEffect(int z) {
  setPosition({});
  // Needs a runner already held by a Ref, as create() gives it.
  addToScene(std::static_pointer_cast<Node>(shared_from_this()), z);
}

void EffectUtil::onEffectEnd() {
  if (next_) next_->startEffect();
  removeFromParent();
}

}  // namespace cardhall
