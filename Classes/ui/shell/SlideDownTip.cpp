/*
 * Hangs a banner just above the window and runs two timed actions side by side: the banner drops
 * in, waits and leaves, while its label crosses a clipping node inside it. The two never signal
 * each other, so their delays have to agree.
 */
#include "ui/shell/SlideDownTip.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/NinePatch.h"
#include "ui/effects/EffectUtil.h"
#include "ui/widgets/LabelUtil.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kBanner = "contentUI/common/help/slide.9.png";
}  // namespace art

constexpr float kHeight = 61;
constexpr float kMargin = 20;
constexpr float kSlideTime = 0.5F;
constexpr float kUnitsPerSecond = 200;

}  // namespace

void SlideDownTip::showMessage(std::string_view text, int passes) {
  const auto banner = NinePatch::create(art::kBanner, {winSize().width, kHeight});
  banner->place(anchor::kBottomLeft, {0, winSize().height});
  const auto window = banner->addAt(ScissorNode::create({banner->getWidth() - 2 * kMargin, kHeight}), {kMargin, 0});

  // The label starts with its left edge on the clip's right edge, just out of sight, and has to
  // travel the clip's width plus its own. With 760 and 240 that is 1000 units, or 5 seconds a
  // pass.
  const Vec2 start = window->getContentSize().at(anchor::kRight);
  const auto label = window->addAt(LabelUtil::createLabelUtil(text, 28, color::kYellow), anchor::kLeft, start);
  const float distance = start.x + label->getWidth();
  auto scroll =
      repeat(sequence(moveTo(0, start), moveBy(distance / kUnitsPerSecond, {-distance, 0})), std::max(passes, 1));
  // Read before the action is moved into the label's sequence below.
  const auto scrollTime = static_cast<float>(scroll->getDuration());

  label->runAction(sequence(delay(kSlideTime), std::move(scroll)));
  EffectUtil::play(banner,
                   sequence(moveBy(kSlideTime, {0, -kHeight}), delay(scrollTime), moveBy(kSlideTime, {0, kHeight})));
}

}  // namespace cardhall
