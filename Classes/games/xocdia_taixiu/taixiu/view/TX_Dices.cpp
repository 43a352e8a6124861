/*
 * Shows a roll on a single sprite, which plays the tumble and then carries the faces as its
 * children, with the sum on a plate of its own. showResult stores the dice and clears the last
 * roll; with or without the tumble it ends in showResult1, which lays the faces, writes the sum
 * and runs the callback.
 */
#include "games/xocdia_taixiu/taixiu/view/TX_Dices.h"

#include <numeric>

#include <fmt/core.h>

#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "ui/widgets/LabelUtil.h"

namespace cardhall {
namespace {

constexpr char kAnimation[] = "taixiu";
constexpr int kFrames = 31;
// A tumble of 31 frames lasts 1.24 seconds.
constexpr float kFrameSeconds = 0.04F;
constexpr char kSumPlate[] = "contentUI/contentTaiXiu/bg_diem.png";
constexpr Vec2 kSumPlateCorner{120, 120};
constexpr float kSumFontSize = 36;
// The table of places is measured from this point of the plate.
constexpr Vec2 kFaceOrigin{50, 40};

// The number is padded to two digits: frame 7 is d_0007.png, frame 30 is d_0030.png.
std::string framePicture(int frame) { return fmt::format("contentUI/contentTaiXiu/dice/d_00{:02}.png", frame); }

// A three lies diagonally, as if it had rolled there.
constexpr std::array<str_Dices, TX_Dices::kFaces> facesAt(Vec2 position, float tiltOfThree) {
  std::array<str_Dices, TX_Dices::kFaces> faces{};
  for (auto& face : faces) face.position = position;
  faces[2].rotation = tiltOfThree;
  return faces;
}

}  // namespace

const std::array<std::array<str_Dices, TX_Dices::kFaces>, TX_Dices::kDiceShown> TX_Dices::dicePos = {
    facesAt({84, 120}, 45), facesAt({147, 124}, -45), facesAt({117, 65}, 45)};

TX_Dices::TX_Dices() {
  // Before the first roll the sprite shows the last frame, the same picture on which a tumble
  // ends.
  roll_ = addAt(Sprite::create(framePicture(kFrames - 1)), anchor::kCenter, {});
  std::vector<std::string> pictures;
  pictures.reserve(kFrames);
  for (int frame = 0; frame < kFrames; ++frame) pictures.push_back(framePicture(frame));
  auto animation = Animation::create(pictures, kFrameSeconds);
  animation->restoresOriginalFrame = true;
  AnimationCache::getInstance().addAnimation(std::move(animation), kAnimation);

  sumPlate_ = addAt(Sprite::create(kSumPlate), anchor::kTopRight, kSumPlateCorner);
  // The text is never seen: the plate stays hidden until showResult1 writes a sum.
  sumLabel_ = sumPlate_->addAt(LabelUtil::createLabelUtil("17", kSumFontSize), sumPlate_->getCenter());
  sumPlate_->setVisible(false);
}

void TX_Dices::hide() {
  roll_->removeAllChildren();
  sumPlate_->setVisible(false);
}

void TX_Dices::showResult(const std::vector<int>& dice, bool isAnimated) {
  hide();
  dice_ = dice;
  // A tumble still running would otherwise end early for the new dice, with its own call of
  // showResult1.
  roll_->stopAllActions();
  if (!isAnimated) return showResult1();
  roll_->runAction(sequence(animate(AnimationCache::getInstance().animationByName(kAnimation)),
                            call(guarded(this, &TX_Dices::showResult1))));
}

// Faces are added to those already there, so hide has to come first, as it does in showResult.
void TX_Dices::showResult1() {
  roll_->stopAllActions();
  roll_->setPicture(framePicture(kFrames - 1));
  for (std::size_t die = 0; die < std::min<std::size_t>(dice_.size(), kDiceShown); ++die) {
    const int value = dice_[die];
    if (value < 1 || value > kFaces) continue;
    // A second die showing 3 takes dicePos[1][2], which is (147, 124) tilted by -45, and lands at
    // (97, 84).
    const str_Dices& place = dicePos[die][value - 1];
    const auto face = roll_->addAt(Sprite::create(fmt::format("contentUI/contentTaiXiu/dice/{}.png", value)),
                                   anchor::kCenter, place.position - kFaceOrigin);
    face->setRotation(place.rotation);
  }
  // Dice 4, 3, 6 show 13; an empty list shows 0.
  sumLabel_->setString(std::to_string(std::accumulate(dice_.begin(), dice_.end(), 0)));
  sumPlate_->setVisible(true);
  // Without a tumble this runs before showResult returns, so the callback has to be set
  // beforehand.
  if (onEnd_) onEnd_();
}

}  // namespace cardhall
