/*
 * Builds the button from two nodes that share a home in the middle of the lower edge and each
 * remember a place outside the window. enable() moves them home, and disable() sends them back and
 * hides the layer once they are gone. A tap is judged against the home rectangle, then disables
 * the button and calls back after a short delay.
 */
#include "ui/table/StartButton.h"

#include "core/media/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "ui/Stacking.h"

namespace cardhall {
namespace {

namespace art {
constexpr auto kStrip = "contentUI/contentTL/play/startbuttom/AS-dai.png";
constexpr auto kLeftWord = "contentUI/contentTL/play/startbuttom/BAT.png";
constexpr auto kRightWord = "contentUI/contentTL/play/startbuttom/DAU.png";
}  // namespace art

constexpr float kSlideSeconds = 0.4F;
constexpr float kSlideInRate = 0.02F;
constexpr float kTapDelay = 0.3F;
constexpr int kSlideTag = 1;

}  // namespace

StartButton::StartButton() {
  const auto upperStrip = Sprite::create(art::kStrip);
  const auto leftWord = Sprite::create(art::kLeftWord);
  const auto rightWord = Sprite::create(art::kRightWord);
  // Half a word's height more than one word, which leaves room to set the two words at different
  // heights.
  const Size size{upperStrip->getWidth(), leftWord->getHeight() * 1.5F};

  // In a window 960 wide home is at x 480 and this half waits at -480.
  left_ = addHalf(size, -getWidth());
  left_.node->addAt(upperStrip, anchor::kBottomLeft, {0, size.height});
  left_.node->addAt(leftWord, anchor::kTopRight, {size.width / 2 + 20, size.height});

  right_ = addHalf(size, getWidth() + rightWord->getWidth());
  right_.node->addAt(Sprite::create(art::kStrip), anchor::kBottomLeft, {});
  right_.node->addAt(rightWord, anchor::kBottomLeft, {size.width / 2 - 20, 10});

  setAnchorIgnored(false);
  // With the same setting on each half, the grey of a press reaches the strips and words.
  setCascading(true);
  setTouchPriority(priority::kTableButton);
  setVisible(false);
}

StartButton::Half StartButton::addHalf(Size size, float distanceOff) {
  const Vec2 offScreen = getHome() + Vec2{distanceOff, 0};
  const auto node = addAt(Node::create(), anchor::kBottom, offScreen);
  node->setContentSize(size);
  node->setCascading(true);
  return {node, offScreen};
}

void StartButton::enable() {
  // Cancels the hiding that a recent disable() still has pending; otherwise it would hide the
  // button just slid in.
  stopActionByTag(kSlideTag);
  setVisible(true);
  setTouchEnabled(true);
  for (const Half& half : {left_, right_}) {
    half.node->stopAllActions();
    half.node->runAction(eased(ease::in(kSlideInRate), moveTo(kSlideSeconds, getHome())));
  }
}

void StartButton::disable() {
  setTouchEnabled(false);
  runStartAnimatiion();
  // Touch ends at once, but hiding waits for as long as the slide out takes.
  runAction(sequence(delay(kSlideSeconds), setShown(false)), kSlideTag);
}

void StartButton::runStartAnimatiion() {
  for (const Half& half : {left_, right_}) {
    half.node->stopAllActions();
    half.node->runAction(moveTo(kSlideSeconds, half.offScreen));
  }
}

Rect StartButton::getTouchRect() const {
  // Uses home and not the half's present position, so the button can already be pressed while it
  // slides in.
  return {getHome() - Vec2{left_.node->getWidth() / 2, 0}, left_.node->getContentSize()};
}

bool StartButton::isHitBy(const Touch& touch) const {
  return getTouchRect().contains(convertToNodeSpace(touch.location));
}

bool StartButton::touchBegan(const Touch& touch) {
  if (!isShown() || !isHitBy(touch)) return false;
  setColor(color::kGrey);
  if (!isSilent_) SoundManager::playButtonClick();
  return true;
}

void StartButton::touchEnded(const Touch& touch) {
  setColor(color::kWhite);
  // Letting go outside the rectangle drops the tap.
  if (!isHitBy(touch)) return;
  disable();
  // Carries no tag, so an enable() within the delay does not cancel the call.
  if (onTap_) runAction(after(kTapDelay, onTap_));
}

}  // namespace cardhall
