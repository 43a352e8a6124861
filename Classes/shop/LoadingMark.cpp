#include "shop/LoadingMark.h"

#include "ui/widgets/Spinner.h"

namespace cardhall::loading_mark {
namespace {

constexpr int kTag = 111;
constexpr int kZ = 20;

}  // namespace

void show(Node& parent, Vec2 center) {
  if (parent.getChildByTag<Node>(kTag)) return;
  parent.addChild(Spinner::create(), kZ, kTag)->setPosition(center);
}

void hide(Node& parent) { parent.removeChildByTag(kTag); }

}  // namespace cardhall::loading_mark
