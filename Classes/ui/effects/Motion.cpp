/*
 * Builds the shared movements from engine actions; the two that show a panel set its state and run
 * the action themselves, the others return it.
 */
#include "ui/effects/Motion.h"

#include "core/media/SoundManager.h"
#include "engine/scene/Node.h"

namespace cardhall {
namespace {

constexpr int kSpringTag = 7001;

}  // namespace

void springIn(Node& panel) {
  panel.setVisible(true);
  panel.setScale(0.5F);
  // Ends an earlier spring by its tag, while the panel's other actions run on.
  panel.stopActionByTag(kSpringTag);
  panel.runAction(eased(ease::elasticOut(), scaleTo(1, 1)), kSpringTag);
}

void popIn(Node& panel) {
  springIn(panel);
  SoundManager::playShowWindow();
}

ActionPtr spinForever(float secondsPerTurn) { return repeatForever(rotateBy(secondsPerTurn, 360)); }

ActionPtr bobForever(float seconds, float height) { return repeatForever(thereAndBack(moveBy(seconds, {0, height}))); }

}  // namespace cardhall
