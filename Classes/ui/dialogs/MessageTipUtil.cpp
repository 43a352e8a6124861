/*
 * Shows a text on a padded background that fades in, stays and fades out. The other calls end in
 * the showMessage() that takes a centre, and EffectUtil removes the result when its sequence is
 * over.
 */
#include "ui/dialogs/MessageTipUtil.h"

#include "core/config/ConfigLoader.h"
#include "engine/actions/Actions.h"
#include "engine/render/NinePatch.h"
#include "ui/effects/EffectUtil.h"
#include "ui/widgets/LabelUtil.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kBackground = "contentUI/common/ulti/messBg.png";
}  // namespace art

constexpr Size kPadding{30, 20};
constexpr float kFadeInTime = 0.2F;
constexpr float kStayTime = 2.2F;
constexpr float kFadeOutTime = 1;

}  // namespace

void MessageTipUtil::showMessage(std::string_view text, int z) { showMessage(text, winSize().center(), z); }

void MessageTipUtil::showMessage(std::string_view text, Vec2 center, int z) {
  const auto label = LabelUtil::createLabelUtil(text, 34, color::kWhite, font::kMedium);
  // A server's text may be wider than the window.
  const float room = winSize().width - 2 * kPadding.width;
  // The width is limited before the background is sized from the label. The padding is a total for
  // both sides: a text of 300 by 40 gets a background of 330 by 60.
  if (label->getWidth() > room) label->setDimensions({room, 0});
  // Waits 0.2 + 2.2 = 2.4 seconds, so that text and background start to fade out together.
  label->runAction(sequence(delay(kFadeInTime + kStayTime), fadeOut(kFadeOutTime)));

  const auto background = NinePatch::create(art::kBackground, label->getContentSize() + kPadding);
  background->addAt(label, background->getCenter());
  background->setPosition(center);
  background->setOpacity(0);
  EffectUtil::play(background, sequence(fadeIn(kFadeInTime), delay(kStayTime), fadeOut(kFadeOutTime)), z);
}

void showTip(std::string_view textKey, int z) { MessageTipUtil::showMessage(ConfigLoader::CFS(textKey), z); }

}  // namespace cardhall
