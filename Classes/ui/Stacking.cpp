#include "ui/Stacking.h"

#include "engine/scene/Director.h"

namespace cardhall {

void addToScene(Ref<Node> node, int z) {
  if (Scene* scene = Director::getInstance().getTopScene()) scene->addChild(std::move(node), z);
}

}  // namespace cardhall
