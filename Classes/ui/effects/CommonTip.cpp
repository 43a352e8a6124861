/*
 * Makes a note from money digits or from text, moves its starting point to where the jump fits the
 * window, and lets it jump, fade and remove itself.
 */
#include "ui/effects/CommonTip.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "ui/table/BonusNum.h"
#include "ui/widgets/LabelUtil.h"

namespace cardhall {
namespace {

constexpr int kStringTipZ = 10000;

constexpr float kRise = 100;
constexpr float kArc = 30;

// A note from a seat at the window's top or side starts low or far enough in to stay whole through its jump.
Vec2 keptInWindow(const Node& note, Vec2 point) {
  const Size window = winSize();
  // Uses the scaled size, so the scale must be set before. A note of 1400 in a window of 1280 gets
  // 640 for both limits below, which centres it and keeps the clamp's bounds in order.
  const float halfWidth = note.getWidth() * note.getScaleXY().x / 2;
  const float highest = window.height - kRise - kArc - note.getHeight() * note.getScaleXY().y;
  return {
      std::clamp(point.x, std::min(halfWidth, window.width / 2), std::max(window.width - halfWidth, window.width / 2)),
      std::min(point.y, highest)};
}

void jumpAndFade(const Ref<Node>& note, Vec2 point, float wait, int z) {
  note->place(anchor::kBottom, keptInWindow(*note, point));
  note->runAction(sequence(delay(wait), jumpBy(0.7F, {0, kRise}, kArc, 1), removeSelf()));
  // Runs beside the jump and ends at wait + 0.69 seconds, just before the jump ends at wait + 0.7
  // and the note is removed.
  note->runAction(sequence(delay(wait + 0.5F), fadeOut(0.19F)));
  addToScene(note, z);
}

}  // namespace

void CommonTip::showMoneyTip(Gold amount, Vec2 point, float wait, int z) {
  const auto number = BonusNum::createBonusNum(amount);
  number->setScale(0.4F);
  jumpAndFade(number, point, wait + 0.5F, z);
}

void CommonTip::showStringTip(std::string_view text, Vec2 point) {
  jumpAndFade(LabelUtil::createLabelUtil(text, 30), point, 0, kStringTipZ);
}

}  // namespace cardhall
