/*
 * Shows four coins on a plate under a cover that closes, shakes and slides aside. showShaker
 * switches between two views: an animated picture of the closed bowl, and the node with plate,
 * coins and cover. Shaking closes the cover and then changes to the picture; opening changes back,
 * lays out the coins and moves the cover. Stopping earlier actions first lets a new phase cut into
 * an old one.
 */
#include "games/xocdia_taixiu/xocdia/view/XocDiaBatDia.h"

#include <fmt/core.h>

#include "core/media/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/Animation.h"
#include "games/xocdia_taixiu/xocdia/view/XocDiaLook.h"

namespace cardhall {

namespace art {
constexpr std::string_view kShake = "contentUI/contentXocDia/xoc{}.png";
constexpr auto kPlate = "contentUI/contentXocDia/dia.png";
constexpr auto kCover = "contentUI/contentXocDia/batup.png";
}  // namespace art

namespace {

constexpr auto kShakeName = "xoclo";
constexpr int kShakeFrames = 5;
constexpr float kShakeFrameSeconds = 0.05F;
constexpr int kShakes = 4;
constexpr float kCloseSeconds = 0.35F;
constexpr float kOpenSeconds = 0.75F;

// The places are centred on the plate, whatever its size.
constexpr std::array<Vec2, st_XocDiaSlotInfo::kCoinCount> kCoinPlaces{{{40, 34}, {40, 64}, {79, 44}, {79, 74}}};
// Subtracting this from a place makes it relative to the plate's middle: (40, 34) and (79, 74)
// give (59.5, 54), so the first coin lies at (-19.5, -20).
constexpr Vec2 kMiddleOfPlaces = (kCoinPlaces.front() + kCoinPlaces.back()) / 2;
constexpr float kCoinWidth = 31;

// The coins are added after the cover and would otherwise be drawn over it.
constexpr int kCoverZ = 1;

Ref<Animation> createShake() {
  std::vector<std::string> pictures;
  for (int frame = 1; frame <= kShakeFrames; ++frame) pictures.push_back(fmt::format(art::kShake, frame));
  auto shake = Animation::create(pictures, kShakeFrameSeconds);
  shake->restoresOriginalFrame = true;
  return shake;
}

}  // namespace

XocDiaBatDia::XocDiaBatDia()
    : shaker_(addChild(Sprite::create(fmt::format(art::kShake, 1)))), parts_(addChild(Node::create())) {
  parts_->addChild(Sprite::create(art::kPlate));
  cover_ = parts_->addChild(Sprite::create(art::kCover), kCoverZ);
  for (std::size_t place = 0; place < coins_.size(); ++place) {
    coins_[place] = parts_->addAt(Sprite::create(), kCoinPlaces[place] - kMiddleOfPlaces);
  }
  AnimationCache::getInstance().addAnimation(createShake(), kShakeName);
  showShaker(true);
}

float XocDiaBatDia::animXocDia() {
  SoundManager::playDiceRolling();
  animDongBat();
  // animDongBat stops the shaker's actions, so this has to start after it.
  shaker_->runAction(sequence(after(kCloseSeconds, [this] { showShaker(true); }),
                              repeat(animate(AnimationCache::getInstance().animationByName(kShakeName)), kShakes),
                              call([this] { showShaker(false); })));
  // 0.35 to close and 4 x 5 x 0.05 to shake make 1.35 seconds.
  return kCloseSeconds + kShakes * kShakeFrames * kShakeFrameSeconds;
}

void XocDiaBatDia::animDongBat() {
  shaker_->stopAllActions();
  showShaker(false);
  cover_->stopAllActions();
  cover_->runAction(eased(ease::sineInOut(), moveTo(kCloseSeconds, {})));
}

float XocDiaBatDia::animMoBat(XocDiaDoor result) {
  // A shake still running would bring its picture back over the open bowl.
  shaker_->stopAllActions();
  showShaker(false);
  showResult(result);
  cover_->stopAllActions();
  cover_->runAction(eased(slowingDown(), moveTo(kOpenSeconds, {-cover_->getWidth() / 2, cover_->getHeight() / 2})));
  return kOpenSeconds;
}

// Each place is red with the chance that leaves every choice of places equally likely.
void XocDiaBatDia::showResult(XocDiaDoor result) {
  int redsLeft = st_XocDiaSlotInfo::getRedCount(result);
  for (int place = 0; place < st_XocDiaSlotInfo::kCoinCount; ++place) {
    // With one red among four, the chances run 1 in 4, 1 in 3, 1 in 2 and then certainty, until
    // the red is placed; the places after it come out black.
    const bool isRed = randomBelow(st_XocDiaSlotInfo::kCoinCount - place) < redsLeft;
    if (isRed) --redsLeft;
    setVi(place, isRed);
  }
}

void XocDiaBatDia::setVi(int place, bool isRed) {
  Sprite& coin = *coins_[place];
  coin.setPicture(isRed ? art::kXocDiaRedFace : art::kXocDiaBlackFace);
  // The floor of 1 keeps a picture without width from dividing by zero.
  coin.setScale(kCoinWidth / std::max(coin.getWidth(), 1.F));
}

void XocDiaBatDia::showShaker(bool isShown) {
  shaker_->setVisible(isShown);
  parts_->setVisible(!isShown);
}

}  // namespace cardhall
