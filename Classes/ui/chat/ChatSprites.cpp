/*
 * Builds two short-lived nodes for a seat: an emoticon that wobbles and fades, and a text bubble
 * sized to its words. Both come back with their closing actions already running, so the caller
 * only has to put them in the scene.
 */
#include "ui/chat/ChatSprites.h"

#include "engine/actions/Actions.h"
#include "engine/render/NinePatch.h"
#include "engine/render/Sprite.h"
#include "ui/chat/ChatText.h"
#include "ui/widgets/LabelUtil.h"

namespace cardhall {
namespace {

namespace art {
std::string bubble(int style) { return "contentUI/common/chat/chat" + std::to_string(style) + ".png"; }
}  // namespace art

constexpr float kWobbleSeconds = 0.4F;
constexpr int kWobbles = 6;

constexpr float kBubbleSeconds = 3;
constexpr float kWidestText = 500;
constexpr Size kBubblePadding{20, 43};
constexpr float kTailHeight = 23;
constexpr int kTailBelowStyle = 3;

}  // namespace

std::string EmoticonSpr::getPicture(int id) { return "contentUI/common/chat/emo/emo" + std::to_string(id) + ".png"; }

Ref<Node> EmoticonSpr::getEmoticon(int id) {
  if (id < 0 || id >= kCount) return nullptr;
  auto emoticon = Sprite::create(getPicture(id));
  // One squash and stretch takes 0.8 seconds, so six take 4.8, and with the fade the emoticon
  // lasts 5.2.
  auto wobble = sequence(scaleTo(kWobbleSeconds, Vec2{1, 0.92F}), scaleTo(kWobbleSeconds, Vec2{1, 1.08F}));
  emoticon->runAction(sequence(repeat(std::move(wobble), kWobbles), fadeOut(kWobbleSeconds), removeSelf()));
  return emoticon;
}

Ref<Node> ChatTextSpr::getChatText(std::string_view text, int style) {
  const auto label = LabelUtil::createLabelUtil(ChatText::printable(text), 30);
  label->setHorizontalAlignment(HAlign::Left);
  // A short text keeps its own width, so that the bubble can stay small around it.
  if (label->getWidth() > kWidestText) label->setDimensions({kWidestText, 0});

  auto bubble = NinePatch::create(art::bubble(style));
  bubble->setCapInsets({{58, 53}, {1, 1}});
  const Size needed = label->getContentSize() + kBubblePadding;
  // The picture's own size is the minimum. A label of 500 by 60 needs 520 by 103, and a side on
  // which the picture is larger keeps the picture's length.
  bubble->setContentSize({std::max(needed.width, bubble->getWidth()), std::max(needed.height, bubble->getHeight())});
  // Half the tail's height, 11.5, recentres the text in the bubble's body: up for style 3, down
  // for the others.
  const float awayFromTail = style == kTailBelowStyle ? kTailHeight / 2 : -kTailHeight / 2;
  bubble->addAt(label, bubble->getCenter() + Vec2{0, awayFromTail});
  bubble->runAction(sequence(delay(kBubbleSeconds), removeSelf()));
  return bubble;
}

}  // namespace cardhall
