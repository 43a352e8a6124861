#include "ui/shell/CoverLayer.h"

#include "engine/actions/Actions.h"
#include "ui/widgets/LabelUtil.h"
#include "ui/widgets/Spinner.h"

namespace cardhall {
namespace {

constexpr float kFadeTime = 0.5F;
constexpr float kSecondsPerTurn = 1;

}  // namespace

Ref<CoverLayer> CoverLayer::createWithLoading(Color color, int opacity, int touchPriority, Size size) {
  auto cover = create(color, opacity, touchPriority, size);
  cover->addAt(Spinner::createWheel(kSecondsPerTurn), size.center());
  cover->addAt(LabelUtil::createLabelUtil("", 20), {size.width / 2, 10})->setTag(MESSAGE_TAG);
  return cover;
}

CoverLayer::CoverLayer(Color color, int opacity, int touchPriority, Size size)
    : ColorLayer(color, opacity, size), fullOpacity_(opacity) {
  blockTouches(touchPriority);
  setPresent(false);
}

void CoverLayer::show(bool isCovering) {
  if (std::exchange(isCovering_, isCovering) == isCovering) return;
  changeMessageText("");
  stopAllActions();
  setOpacity(fullOpacity_);
  setPresent(isCovering);
}

void CoverLayer::showWithAnimation(bool isCovering) {
  changeMessageText("");
  if (std::exchange(isCovering_, isCovering) == isCovering) return;
  stopAllActions();
  if (!isVisible()) setOpacity(0);
  setPresent(true);
  runAction(sequence(fadeTo(kFadeTime, isCovering ? fullOpacity_ : 0), call([this] { setPresent(isCovering_); })));
}

void CoverLayer::changeMessageText(std::string_view text) {
  if (const auto message = getChildByTag<Label>(MESSAGE_TAG)) message->setString(text);
}

void CoverLayer::setPresent(bool isPresent) {
  setVisible(isPresent);
  setTouchEnabled(isPresent);
}

}  // namespace cardhall
