/*
 * Draws one seat from its own copy of the player's record, which the setters keep in step with the
 * labels. The caption shows either the name or a status, and a flag decides which. The avatar
 * comes from a numbered picture or from a download that reports back later. The turn ring is moved
 * by an action, while a separate schedule colours it and sounds the warning. Each widget is listed
 * with GameProfileManager from construction to destruction, so that gold can be changed from
 * elsewhere.
 */
#include "ui/table/GameProfile.h"

#include "core/media/ImageCropUtil.h"
#include "core/media/ImageSync.h"
#include "core/media/SoundManager.h"
#include "core/text/StringUtil.h"
#include "engine/actions/Actions.h"
#include "engine/render/ProgressTimer.h"
#include "ui/chat/ChatText.h"
#include "ui/table/Avatars.h"
#include "ui/table/GameProfileManager.h"
#include "ui/widgets/ButtonUtil.h"
#include "ui/widgets/NumberLabelUtil.h"

namespace cardhall {
namespace {

namespace art {
constexpr auto kFrame = "contentUI/contentTL/play/play_khung_ava.png";
constexpr auto kDealerFrame = "contentUI/contentBaCay/ava-chuong.png";
constexpr auto kRing = "contentUI/contentTL/play/play_time.png";
constexpr auto kOwner = "contentUI/contentTL/play/play_icon_home.png";
}  // namespace art

constexpr Vec2 kFrameOrigin{9, 10};
constexpr Vec2 kDealerFrameOrigin{3, 4};
constexpr float kDealerFrameScale = 1.08F;
constexpr float kAvatarHeight = 92;
constexpr int kNameLimit = 11;
constexpr float kNameMargin = 7;
constexpr float kChipCountSeconds = 1.2F;

constexpr int kPressedOpacity = 100;
constexpr int kFadedOpacity = 100;
constexpr int kFadedFrameOpacity = 120;

constexpr float kRingTick = 0.1F;
constexpr float kWarningPercentage = 30;
// Turns of this many seconds or fewer do not arm the warning sound.
constexpr float kLongestSilentTurn = 2;

constexpr int kLabelZ = 1;
constexpr int kAvatarZ = 2;
constexpr int kOwnerZ = 3;
constexpr int kEmoticonZ = 400;
constexpr int kBubbleZ = 600;

constexpr int kBubbleTag = 1234;
constexpr int kEmoticonTag = 1235;

// Green when full, yellow at half and red when empty.
Color ringColor(float percentage) {
  // One channel is full on its own side of 50 and falls to 0 at the far end. At 75 percent red is
  // 127 and green 255; at 20 percent red is 255 and green 102.
  const auto channel = [](float pastHalf) {
    return static_cast<std::uint8_t>(255 - std::max(pastHalf, 0.F) * 255 / 50);
  };
  return {channel(percentage - 50), channel(50 - percentage), 0};
}

}  // namespace

GameProfile::GameProfile() {
  frame_ = addAt(Sprite::create(art::kFrame), anchor::kBottomLeft, kFrameOrigin);
  setContentSize(frame_->getContentSize() + Size{5, 5});
  setAnchorIgnored(false);

  frameButton_ =
      addMenu(*this)->addAt(ButtonUtil::createButtonWithImage(art::kFrame, {}), anchor::kBottomLeft, kFrameOrigin);
  // Looks at the record when the tap comes, so the default handler follows later calls of
  // setPlayer() and ignores an empty seat.
  setViewProfileClick(guarded(this, [this] {
    if (!player_.isEmptySeat()) profileRequested().emit(player_);
  }));

  const Rect box = frame_->getBoundingBox();
  nameLabel_ = addAt(LabelUtil::createLabelUtil("", 20), anchor::kCenter, {box.center().x, box.top() - 14}, kLabelZ);
  chipLabel_ = addAt(NumberLabelUtil::create(0, 24), anchor::kCenter, {box.center().x, box.bottom() + 15}, kLabelZ);
  chipLabel_->setAnimationTime(kChipCountSeconds);
  chipLabel_->setColor(color::kWhite);
  avatar_ = addAt(Sprite::create(), anchor::kCenter, box.center(), kAvatarZ);
  ownerIcon_ = addAt(Sprite::create(art::kOwner), anchor::kBottomLeft, {85, 35}, kOwnerZ);
  ownerIcon_->setVisible(false);

  ring_ = addAt(ProgressTimer::create(art::kRing), box.center());
  ring_->setReverseDirection(true);
  // Runs for the widget's whole life, also while the ring stands at 0.
  schedule("ring", kRingTick, guarded(this, &GameProfile::updateRing));

  GameProfileManager::getInstance().registerDelegate(this);
}

// The manager holds plain pointers, so a widget that stayed listed would be reached after its end.
GameProfile::~GameProfile() { GameProfileManager::getInstance().unregisterDelegate(this); }

// One signal shared by all seats; the listener learns from the record whose frame was tapped.
Signal<const st_PlayerFull&>& GameProfile::profileRequested() {
  static Signal<const st_PlayerFull&> signal;
  return signal;
}

void GameProfile::setViewProfileClick(Callback callback) { frameButton_->setCallback(std::move(callback)); }

// A status on show outlasts a change of player, because setName() then only stores the name.
void GameProfile::setPlayer(const st_PlayerFull& player) {
  player_ = player;
  setName(player.name);
  setChip(player.gold, false);
  // A number without a picture must not leave the last player's face here.
  setAvatar(kNoAvatar);
  setAvatar(player.avatarId, player.avatarUrl);
}

// The record takes the final amount at once, even while the label still counts towards it, so
// addChip() in quick succession adds up correctly.
void GameProfile::setChip(Gold chips, bool isAnimated) {
  player_.gold = chips;
  chipLabel_->setEnableAnimation(isAnimated);
  chipLabel_->setNumber(chips);
}

void GameProfile::setName(std::string_view name) {
  player_.name = name;
  if (showsName_) showName();
}

void GameProfile::showStatus(std::string_view status) {
  showsName_ = false;
  setCaption(status);
}

// Only the caption is cleaned and cut to 11 characters; the record keeps the full name.
void GameProfile::showName() {
  showsName_ = true;
  setCaption(StringUtil::utf8substr(ChatText::printable(player_.name), kNameLimit));
}

void GameProfile::setCaption(std::string_view text) {
  nameLabel_->setString(text);
  // A frame 120 wide leaves 106 for the text.
  const float room = frame_->getWidth() - 2 * kNameMargin;
  shrinkToWidth(*nameLabel_, room);
}

void GameProfile::setAvatar(int number) {
  // Returns before the unregistering, so a number out of range also leaves a running download
  // alone.
  if (number < kNoAvatar || number > kAvatarCount) return;
  // Keeps a download asked for earlier from replacing the picture chosen now.
  ImageSync::getIns().unregisterDelegate(this);
  avatar_->setPicture(avatarPicture(number));
  fitAvatar();
}

void GameProfile::setAvatar(const std::string& url) {
  // Has to come before the new request, since it also unregisters this widget from ImageSync.
  setAvatar(kNoAvatar);
  ImageSync::getIns().createAsyncWithUrl(url, this, &GameProfile::onLoadAvatarComplete);
}

void GameProfile::setAvatar(int number, const std::string& url) {
  if (url.empty()) {
    setAvatar(number);
  } else {
    setAvatar(url);
  }
}

void GameProfile::onLoadAvatarComplete(const AsyncData& data) {
  // The new frame may differ in size from the placeholder, hence the second fitting below.
  avatar_->setFrame(ImageCropUtil::getSquareSprite(data.texture)->getFrame());
  fitAvatar();
}

// Scales by height alone: a picture 184 high gets 0.5. The lower bound of 1 avoids dividing by
// zero when the sprite has no picture.
void GameProfile::fitAvatar() { avatar_->setScale(kAvatarHeight / std::max(avatar_->getHeight(), 1.F)); }

void GameProfile::runTimer(float seconds, bool isLocalPlayer, float totalSeconds) {
  // Drops the previous turn's sequence together with its final call, so an old turn cannot report
  // its end during the new one.
  ring_->stopAllActions();
  // 5 seconds of 20 start the ring at 25 percent. That is already under the warning limit, so the
  // sound comes with the next tick.
  ring_->setPercentage(totalSeconds > 0 ? seconds * 100 / totalSeconds : 100);
  ring_->setColor(ringColor(ring_->getPercentage()));
  ring_->runAction(sequence(progressTo(std::max(seconds, 0.F), 0), call([this] { onTimerComplete(); })));
  if (isLocalPlayer && seconds > kLongestSilentTurn) isWarningDue_ = true;
}

// Ends the turn without calling onTimeUp_, as the call is part of the stopped sequence.
void GameProfile::endTimer() {
  ring_->stopAllActions();
  ring_->setPercentage(0);
  isWarningDue_ = false;
}

void GameProfile::updateRing() {
  const float percentage = ring_->getPercentage();
  ring_->setColor(ringColor(percentage));
  // The exchange stands last so that the flag is spent only once the ring is in the warning range;
  // the sound then plays once a turn. A 10-second turn from full warns with just under 3 seconds
  // left.
  if (percentage > 0 && percentage < kWarningPercentage && std::exchange(isWarningDue_, false)) {
    SoundManager::playTimeUp();
  }
}

void GameProfile::onTimerComplete() {
  // Works on a copy, so the callback may set another one while it runs.
  if (const Callback onTimeUp = onTimeUp_) onTimeUp();
}

void GameProfile::setRoomOwner(bool isOwner) { ownerIcon_->setVisible(isOwner); }

void GameProfile::setBgDealer(bool isDealer) {
  const std::string_view picture = isDealer ? art::kDealerFrame : art::kFrame;
  const auto pressed = Sprite::create(picture);
  pressed->setOpacity(kPressedOpacity);
  frameButton_->setNormalLook(Sprite::create(picture));
  frameButton_->setPressedLook(pressed);
  frameButton_->setScale(isDealer ? kDealerFrameScale : 1);
  frameButton_->setPosition(isDealer ? kDealerFrameOrigin : kFrameOrigin);
  // Made transparent rather than removed, because setCaption() still measures this frame. fade()
  // sets the same opacity, so the later call wins.
  frame_->setOpacity(isDealer ? 0 : kOpaque);
}

void GameProfile::fade(bool isViewer) {
  frame_->setOpacity(isViewer ? kFadedFrameOpacity : kOpaque);
  for (const auto& part : std::initializer_list<Ref<Node>>{nameLabel_, chipLabel_, avatar_, ownerIcon_}) {
    part->setOpacity(isViewer ? kFadedOpacity : kOpaque);
  }
}

void GameProfile::showDetails(bool isShown) {
  avatar_->setVisible(isShown);
  nameLabel_->setVisible(isShown);
  chipLabel_->setVisible(isShown);
}

void GameProfile::showChatText(const Ref<Node>& bubble) {
  const Vec2 seat = convertToWorldSpace(getCenter());
  const bool isLow = seat.y < winSize().height / 2;
  const bool isLeft = seat.x < winSize().width / 2;
  // The bubble's anchor is the corner nearest the window's corner. A seat at the lower left gets
  // {0, 0} on its top edge, so the bubble grows up and to the right; one at the upper right gets
  // {1, 1} on its bottom edge and grows down and to the left.
  bubble->place({isLeft ? 0 : 1, isLow ? 0 : 1}, {getWidth() / 2, isLow ? getHeight() : 0});
  removeChildByTag(kBubbleTag);
  addChild(bubble, kBubbleZ, kBubbleTag);
}

void GameProfile::showEmoticon(const Ref<Node>& emoticon) {
  emoticon->setPosition(getCenter());
  // Bubbles and emoticons have separate tags, so one does not remove the other.
  removeChildByTag(kEmoticonTag);
  addChild(emoticon, kEmoticonZ, kEmoticonTag);
}

}  // namespace cardhall
