#include "ui/shell/OnOffMessage.h"

#include <array>

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "ui/shell/SlideDownTip.h"
#include "ui/widgets/LabelUtil.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kDot = "contentUI/common/ulti/gradian_yellow_dot.png";
constexpr std::string_view kSmallDot = "contentUI/common/ulti/gradian_yellow_dot_small.png";
}  // namespace art

constexpr int kNoteZ = 1000;

struct DotRow {
  std::string_view picture = art::kDot;
  Color color = color::kWhite;
  Vec2 anchorPoint = anchor::kBottom;
  // From the node's lower right corner to the first dot, and from one dot to the next.
  Vec2 offset;
  float spacing = 13;
};

// The dots light up one after the other and go out together.
void addDots(Node& node, DotRow row) {
  constexpr std::array kLightUpTimes{0.F, 0.25F, 0.75F};
  constexpr float kFadeTime = 0.25F;
  constexpr float kPeriod = 1.25F;

  Vec2 position = Vec2{node.getWidth(), 0} + row.offset;
  for (const float wait : kLightUpTimes) {
    const auto dot = node.addAt(Sprite::create(row.picture), row.anchorPoint, position);
    dot->setColor(row.color);
    dot->setOpacity(0);
    dot->runAction(
        repeatForever(sequence(delay(wait), fadeIn(kFadeTime), delay(kPeriod - wait - kFadeTime), fadeOut(0))));
    position.x += row.spacing;
  }
}

}  // namespace

void OnOffMessage::onMessage(Node& parent, std::string_view key, const Ref<Node>& note, Vec2 position) {
  offMessages(key);
  notes_.emplace(key, note);
  note->setPosition(position);
  parent.addChild(note, kNoteZ);
}

void OnOffMessage::onMessage(Node& parent, std::string_view key, std::string_view text, float fontSize, Color color,
                             Vec2 position) {
  onMessage(parent, key, LabelUtil::createLabelUtil(text, fontSize, color), position);
}

void OnOffMessage::onMessageWithLoading(Node& parent, std::string_view key, const Ref<Node>& note, Vec2 position,
                                        Vec2 dotOffset) {
  onMessage(parent, key, note, position);
  note->setScale(0.7F);
  addDots(*note, {.offset = dotOffset + Vec2{13, 0}});
}

void OnOffMessage::onMessageWithLoading(Node& parent, std::string_view key, std::string_view text, float fontSize,
                                        Color color, Vec2 position) {
  const auto label = LabelUtil::createLabelUtil(text, fontSize, color);
  onMessage(parent, key, label, position);
  addDots(*label, {.color = color, .offset = {13, 0}});
}

void OnOffMessage::onMessageWithLoading(Node& node, Vec2 dotOffset, DotSize size) {
  const std::string_view picture = size == DotSize::Small ? art::kSmallDot : art::kDot;
  addDots(node, {.picture = picture,
                 .anchorPoint = anchor::kBottomLeft,
                 .offset = dotOffset,
                 .spacing = pictureSize(picture).width - 5});
}

void OnOffMessage::onNotifyMessage(std::string_view text) { SlideDownTip::showMessage(text); }

void OnOffMessage::offMessages(std::string_view key) {
  const auto found = notes_.find(key);
  if (found == notes_.end()) return;
  const Handle<Node> note = found->second;
  notes_.erase(found);
  if (note) note->removeFromParent();
}

bool OnOffMessage::checkMessageAvailable(std::string_view key) const {
  const auto found = notes_.find(key);
  return found != notes_.end() && found->second;
}

}  // namespace cardhall
