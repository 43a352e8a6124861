/*
 * Draws one seat: the profile, up to three cards, the bet, the last move and the result. The
 * constructor builds the lasting pieces once, and later calls show, hide or repaint them, while
 * cards and the watching mark come and go. Cards enter one at a time through addCard, and
 * notiEndCards only turns over those already there, so a hand has to be dealt before it can be
 * revealed. reload empties the seat for another game.
 */
#include "games/bacay_lieng_maubinh/lieng/view/LiengDeck.h"

#include <fmt/core.h>

#include "games/table/betting/SeatEffects.h"
#include "ui/Kit.h"
#include "ui/widgets/NumberLabelUtil.h"

namespace cardhall {

namespace art {
constexpr char kOwnFrame[] = "contentUI/contentBINH/v2/mb_khung_01.png";
constexpr char kOtherFrame[] = "contentUI/contentBINH/v2/mb_khung_03.png";
constexpr char kHold[] = "contentUI/contentLIENG/hold_{}.png";
constexpr char kFolded[] = "contentUI/contentLIENG/text_upbau.png";
constexpr char kCalled[] = "contentUI/contentLIENG/text_theo.png";
constexpr char kBetBox[] = "contentUI/contentLIENG/bg_tiencuoc.png";
constexpr char kWinPlate[] = "contentUI/contentLIENG/bg_thang.png";
constexpr char kLosePlate[] = "contentUI/contentLIENG/bg_thua.png";
constexpr char kWinWord[] = "contentUI/contentLIENG/thang.png";
constexpr char kLoseWord[] = "contentUI/contentLIENG/thua.png";
}  // namespace art

namespace {

constexpr Size kOwnSize{502, 234};
constexpr Size kOtherSize{342, 197};
constexpr float kOtherFrameScale = 1.05F;

// The seat's depth in its parent. The others order the pieces inside the seat, except kWordZ,
// which places the word within its plate.
constexpr int kSeatZ = 2;
constexpr int kFrameZ = 90;
constexpr int kProfileZ = 100;
// The cards take 110, 111 and 112, each over the one before.
constexpr int kFirstCardZ = 110;
constexpr int kWatchingZ = 300;
constexpr int kPlateZ = 998;
constexpr int kWordZ = 999;
constexpr int kBadgeZ = 1000;

constexpr float kBetFade = 1.5F;
constexpr int kViewerFrameOpacity = 120;
constexpr Gold kLeastCounted = 2;

// The seats' places on the table, counter-clockwise from the player's own.
Vec2 getSeatOrigin(int position, Size size) {
  // On a screen of 1280 by 720, a seat of 342 by 197 gets right = 908, lower = 181.5 and upper =
  // 391.5.
  const auto [width, height] = winSize();
  const float right = width - size.width - 30;
  const float lower = height / 2 - size.height / 2 - 80;
  const float upper = height * 3 / 4 - size.height / 2 - 50;
  const std::array<Vec2, kLiengChairCount> origins{{{width / 2 - size.width / 2, 10},
                                                    {right, lower},
                                                    {right, upper},
                                                    {width / 2 - size.width / 2, height - size.height - 50},
                                                    {10, upper},
                                                    {10, lower}}};
  // Position 6 wraps round to 0.
  return origins.at(static_cast<std::size_t>(position) % origins.size());
}

// The two places at the right edge in getSeatOrigin, whose profile and bet box are mirrored.
bool isOnRight(int position) { return position == 1 || position == 2; }

}  // namespace

Ref<CardSprite> LiengCard::create(MaybeCard card) {
  auto sprite = CardSprite::create(kStyle, card);
  sprite->setAnchorPoint(anchor::kBottomLeft);
  return sprite;
}

LiengDeck::LiengDeck(const st_PlayerFull& player, int position, bool isOwn)
    : SeatView(player), position_(position), isOwn_(isOwn) {
  const Size size = isOwn ? kOwnSize : kOtherSize;
  setContentSize(size);
  place(anchor::kBottomLeft, getSeatOrigin(position, size));
  setZOrder(kSeatZ);

  frame_ = addAt(Sprite::create(isOwn ? art::kOwnFrame : art::kOtherFrame), anchor::kBottomLeft, {}, kFrameZ);
  if (!isOwn) frame_->setScale(kOtherFrameScale);
  // Even while hidden, the frame is the measure from which the badges, the player's own cards and
  // the watching mark are placed.
  frame_->setVisible(false);

  GameProfile& profile = getProfile();
  profile.setZOrder(kProfileZ);
  const bool onRight = !isOwn && isOnRight(position);
  profile.place(onRight ? anchor::kRight : anchor::kLeft, {onRight ? size.width - 10 : 10, size.height / 2});

  const Size frame = frame_->getContentSize();
  // p lies right of the frame's middle, for a profile on the left, and q left of it, for a
  // mirrored seat, so the badges lean away from the profile.
  const Vec2 p{frame.width / 2 + 70, frame.height / 2 + 10};
  const Vec2 q{frame.width / 2 - 55, frame.height / 2 + 10};
  const Vec2 state = isOwn ? p + Vec2{-30, -20} : onRight ? q : p - Vec2{10, 0};
  const Vec2 hold = isOwn ? p + Vec2{-20, 70} : onRight ? q + Vec2{0, 70} : p + Vec2{position == 3 ? 10.F : 0.F, 70};
  statePicture_ = addAt(Sprite::create(art::kFolded), anchor::kCenter, state, kBadgeZ);
  // Picture 4 only fills the place; showResult sets the right one before the badge is seen.
  holdPicture_ = addAt(Sprite::create(fmt::format(art::kHold, 4)), anchor::kBottom, hold, kBadgeZ);

  // The bet box and the result plate hang on the profile, so it must have its place by now.
  const Vec2 widget = profile.getPosition();
  const float widgetHeight = profile.getHeight();
  betBox_ = addAt(Sprite::create(art::kBetBox), onRight ? anchor::kBottomRight : anchor::kBottomLeft,
                  widget + Vec2{onRight ? 5.F : 8.F, widgetHeight / 2 + 8});
  betLabel_ = betBox_->addAt(NumberLabelUtil::create(0, 26), betBox_->getCenter() + Vec2{0, 3});
  betLabel_->setAnimationTime(1.2F);
  betLabel_->setEnableAnimation(true);
  resultPlate_ =
      addAt(Sprite::create(art::kLosePlate), profile.getAnchorPoint(), widget + Vec2{onRight ? 5.F : 9.F, 8}, kPlateZ);
  resultWord_ = resultPlate_->addAt(Sprite::create(art::kLoseWord), anchor::kCenter, resultPlate_->getCenter(), kWordZ);
  // Hides the badges just built, so that a new seat starts like an emptied one.
  reload();
}

void LiengDeck::reload() {
  // cards_ is empty before the sprites go, and the next addCard starts again at index 0.
  for (const auto& card : std::exchange(cards_, {})) card->removeFromParent();
  for (const auto& badge : {holdPicture_, statePicture_, resultPlate_, betBox_}) {
    // An animation still running would go on changing a badge after it was hidden.
    badge->stopAllActions();
    badge->setVisible(false);
  }
  // Counting is off for the reset, so the number drops to 0 at once, and on again for the next
  // bet.
  betLabel_->setEnableAnimation(false);
  betLabel_->setNumber(0);
  betLabel_->setEnableAnimation(true);
}

void LiengDeck::setViewer(bool isViewer) {
  SeatView::setViewer(isViewer);
  frame_->setOpacity(isViewer ? kViewerFrameOpacity : 255);
  // The old mark goes first, so repeated calls never leave two. Only the player's own seat gets a
  // new one.
  if (const auto old = std::exchange(watchingMark_, nullptr)) old->removeFromParent();
  if (!isViewer || !isOwn_) return;
  watchingMark_ =
      addAt(createWatchingMark(), anchor::kBottomLeft, frame_->getBoundingBox().center() - Vec2{75, 0}, kWatchingZ);
}

// The bottom left corner of the first card, before the small shift that getLocationByIndex makes.
// Position 3 starts 25 past the profile's right edge; the other places use fixed offsets.
Vec2 LiengDeck::getCardStart() const {
  if (isOwn_) return {frame_->getWidth() / 2 - 85, 25};
  if (isOnRight(position_)) return {5 + 38, 5 - 35 + 80};
  if (position_ == 3) return {getProfile().getBoundingBox().right() + 15 + 10, 27 - 60 + 80};
  return {5 + 150, 5 - 35 + 80};
}

Vec2 LiengDeck::getLocationByIndex(int index) const {
  // The player's own cards lie 55 apart and the others' 30: at the left edge, where the start is
  // 155, they stand at 153, 183 and 213.
  return getCardStart() + Vec2{static_cast<float>(index) * (isOwn_ ? 55.F : 30.F) - (isOwn_ ? 0.F : 2.F), 0};
}

Ref<CardSprite> LiengDeck::addCard(MaybeCard card) {
  const int index = static_cast<int>(cards_.size());
  // A fourth card is refused with null, which the caller has to expect.
  if (index == kLiengHandSize) return nullptr;
  const auto sprite =
      addAt(LiengCard::create(card), anchor::kBottomLeft, getLocationByIndex(index), kFirstCardZ + index);
  sprite->setScale(isOwn_ ? LiengCard::kOwnScale : LiengCard::kOtherScale);
  return cards_.emplace_back(sprite);
}

void LiengDeck::upAllCard() {
  if (!isOwn_) return;
  for (const auto& card : cards_) card->setCardStatus(false);
}

void LiengDeck::onCardDealEnd() {
  if (!isOwn_) return;
  // The status is on only for a card whose face is known; upAllCard and notiEndCards take it off
  // again.
  for (const auto& card : cards_) card->setCardStatus(card->getCard().has_value());
}

void LiengDeck::notiEndCards(const std::vector<MaybeCard>& cards) {
  // An empty hand leaves the picture of the last move standing.
  if (!cards.empty()) statePicture_->setVisible(false);
  SoundManager::playShowPhom();
  // Stops at the shorter list: two cards sent for three dealt change the first two. A card without
  // a face is set but not opened.
  for (std::size_t index = 0; index < std::min(cards.size(), cards_.size()); ++index) {
    cards_[index]->setCard(cards[index]);
    cards_[index]->setCardStatus(false);
    if (cards[index]) cards_[index]->openCard();
  }
}

void LiengDeck::onSetVisibleBet(bool isVisible) {
  // Without this, a fade begun earlier would end by hiding a box that has just been shown again;
  // the full opacity below undoes a fade cut short.
  betBox_->stopAllActions();
  if (isVisible) {
    betBox_->setVisible(true);
    betBox_->setOpacity(255);
  } else if (betBox_->isVisible()) {
    betBox_->runAction(sequence(fadeOut(kBetFade), setShown(false)));
  }
}

void LiengDeck::addBetInfo(Gold amount, bool isAnimated) {
  // The label itself holds the seat's bet, and getBet reads it from there too.
  setBetInfo(addGold(betLabel_->getNumber(), amount), isAnimated);
}

void LiengDeck::setBetInfo(Gold amount, bool isAnimated) {
  // From 100, a new bet of 102 appears at once, while 103 is counted up if the caller asks for
  // animation.
  const bool counts = isAnimated && std::abs(amount - betLabel_->getNumber()) > kLeastCounted;
  betLabel_->setEnableAnimation(counts);
  betLabel_->setNumber(amount);
  betLabel_->setEnableAnimation(true);
}

Gold LiengDeck::getBet() const { return betLabel_->getNumber(); }

void LiengDeck::setPlayerState(LiengAction action) {
  statePicture_->stopAllActions();
  // Fold and Call have a picture; a raise takes away the one from the move before.
  if (action == LiengAction::Fold || action == LiengAction::Call) {
    statePicture_->setPicture(action == LiengAction::Fold ? art::kFolded : art::kCalled);
    statePicture_->setScale(1);
    statePicture_->setVisible(true);
    effectPopUp(*statePicture_);
  } else {
    statePicture_->setVisible(false);
  }
  if (action == LiengAction::Fold) {
    SoundManager::playGetCard();
  } else {
    SoundManager::playArrangeCard();
  }
}

void LiengDeck::showResult(const LiengSeatResult& result) {
  // The hand's picture is for a winner whose point is known, and the point is its number: Lieng,
  // 2, shows hold_2.png. The win or lose plate appears in either case.
  if (result.isWinner && result.point) {
    holdPicture_->setPicture(fmt::format(art::kHold, static_cast<int>(*result.point)));
    holdPicture_->setScale(1);
    holdPicture_->setVisible(true);
    effectPopUp(*holdPicture_);
  }
  setWinLostSprite(result.isWinner, true);
}

void LiengDeck::setWinLostSprite(bool isWinner, bool isAnimated) {
  resultWord_->stopAllActions();
  resultPlate_->stopAllActions();
  resultWord_->setPicture(isWinner ? art::kWinWord : art::kLoseWord);
  resultPlate_->setPicture(isWinner ? art::kWinPlate : art::kLosePlate);
  resultWord_->setScale(1);
  // Placed after the pictures are set, since it uses their sizes. The winning word stands on the
  // plate's lower edge, with its centre at half its own height; the losing word is centred.
  resultWord_->place(anchor::kCenter, {resultPlate_->getWidth() / 2,
                                       isWinner ? resultWord_->getHeight() / 2 : resultPlate_->getHeight() / 2});
  resultPlate_->setOpacity(255);
  resultPlate_->setVisible(true);
  if (isAnimated) effectWinSpr(*resultWord_, *resultPlate_);
}

// Takes away only the result; the cards and the bet stay until reload.
void LiengDeck::notiEndGame() {
  holdPicture_->setVisible(false);
  resultPlate_->setVisible(false);
}

}  // namespace cardhall
