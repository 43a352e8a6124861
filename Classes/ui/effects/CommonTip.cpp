#include "ui/effects/CommonTip.h"

#include "engine/actions/Actions.h"
#include "ui/table/BonusNum.h"
#include "ui/widgets/LabelUtil.h"

namespace cardhall {
namespace {

constexpr int kStringTipZ = 10000;

void jumpAndFade(const Ref<Node>& note, Vec2 point, float wait, int z) {
  note->place(anchor::kBottom, point);
  note->runAction(sequence(delay(wait), jumpBy(0.7F, {0, 100}, 30, 1), removeSelf()));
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
