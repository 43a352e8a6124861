/*
 * Keeps the card sprites of one seat in hand order, so that an index in cards_ is also a position
 * in the hand, and takes them through the deal, the sorting and the comparison. Cards enter
 * through deal() or setCards(), which both go through reload() and so drop the last game's cards,
 * timer and marks. openChi() and closeChi() then raise and return one row at a time, to places
 * that the derived seat supplies. The marks are children found by tag, so no pointer to them is
 * kept.
 */
#include "games/bacay_lieng_maubinh/maubinh/view/BinhDeck.h"

#include <numeric>

#include "core/media/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "games/bacay_lieng_maubinh/maubinh/view/BinhEffect.h"
#include "games/bacay_lieng_maubinh/maubinh/view/BinhPictures.h"
#include "ui/table/BonusNum.h"

namespace cardhall {
namespace {

constexpr int kFrameZ = 90;
constexpr int kOpenCardZ = 210;
constexpr int kProfileZ = 5000;
constexpr int kKindZ = 10001;
constexpr int kResultZ = 10002;

// These tags share the seat's children with the two badges of BinhEffect, 11 and 12, and must stay
// different from them.
constexpr int kKindTag = 4;
constexpr int kOutcomeTag = 5;
constexpr int kMoneyTag = 6;

// Flight and size have separate tags so that one can be replaced while the other runs on.
constexpr int kMoveAction = 1;
constexpr int kScaleAction = 2;
constexpr auto kDealTimer = "deal";

constexpr float kDealStagger = 0.045F;
constexpr float kDealFlight = 0.45F;
constexpr float kDealGrowth = 0.65F;
constexpr float kOpponentDealPause = 0.7F;
constexpr float kKindWait = 1;
constexpr float kMoneyWait = 1.3F;
constexpr float kOutcomeWait = 1.5F;

constexpr float kSmallScale = 0.5F;
constexpr float kOwnScale = 0.75F;
constexpr float kOpenScale = 0.9F;
constexpr int kWatchingOpacity = 120;

}  // namespace

BinhDeck::BinhDeck(const st_PlayerFull& player, MBLocation location, Size size, std::string_view framePicture)
    : SeatView(player),
      frame_(addAt(Sprite::create(framePicture), anchor::kBottomLeft, {}, kFrameZ)),
      location_(location) {
  Node::setContentSize(size);
  getProfile().setZOrder(kProfileZ);
}

BinhDeck::Slot BinhDeck::slotOf(int position) {
  // Rows are tried from the bottom, whose first position is 8, then 3, then 0. Position 4 fails
  // the first test and stops at the second, which gives row 1, column 1. The position must not be
  // negative, or no row would end the loop.
  int row = 0;
  while (position < MBPlayerCardLogic::firstPositionOf(kMBChis[row])) ++row;
  return {.column = position - MBPlayerCardLogic::firstPositionOf(kMBChis[row]), .row = row};
}

std::vector<int> BinhDeck::positionsOf(MBChi chi) const {
  // A seat without cards gets an empty list, so the loops over it do not index into an empty
  // cards_. Otherwise Middle gives 3 to 7.
  std::vector<int> positions(hasCards() ? MBPlayerCardLogic::sizeOf(chi) : 0);
  std::iota(positions.begin(), positions.end(), MBPlayerCardLogic::firstPositionOf(chi));
  return positions;
}

float BinhDeck::getRestingScale() const { return location_ == MBLocation::Own ? kOwnScale : kSmallScale; }

MBPlayerCardLogic BinhDeck::getHand() const {
  MBPlayerCardLogic hand;
  for (const auto& card : cards_) hand.AddGroupCard(card->getCard());
  return hand;
}

void BinhDeck::setViewer(bool isViewer) {
  SeatView::setViewer(isViewer);
  frame_->setOpacity(isViewer ? kWatchingOpacity : kOpaque);
}

void BinhDeck::createCards(std::vector<MaybeCard> cards) {
  // The call is virtual, so a derived seat's own reload() runs before the new cards are made.
  reload();
  cards.resize(kHandSize);
  for (const MaybeCard card : cards) {
    const int z = kCardZ + static_cast<int>(cards_.size());
    cards_.push_back(addAt(CardSprite::create(kMBDeck, card), anchor::kBottomLeft, {}, z));
  }
}

void BinhDeck::deal(const std::vector<MaybeCard>& cards, Vec2 pile) {
  createCards(cards);
  for (int i = 0; i < kHandSize; ++i) {
    CardSprite& card = *cards_[i];
    const float wait = static_cast<float>(i) * kDealStagger;
    card.setScale(kSmallScale);
    // The pile is given in the table's coordinates and a card lies in the seat's, hence the
    // subtraction. Half of the shrunken card is taken off as well, to put its centre on the pile.
    card.setPosition(pile - getPosition() - card.getCenter() * kSmallScale);
    card.runAction(sequence(delay(wait), moveTo(kDealFlight, getLocationByIndex(i))), kMoveAction);
    card.runAction(sequence(delay(wait), scaleTo(kDealGrowth, getRestingScale())), kScaleAction);
  }
  // The last of thirteen cards leaves after 12 * 0.045 = 0.54 s and flies for 0.45 s, so the own
  // deal ends at 0.99 s and an opponent's at 1.69 s. The last card is still growing at 0.99 s,
  // since its growth takes 0.65 s.
  const float landing = (kHandSize - 1) * kDealStagger + kDealFlight;
  scheduleOnce(kDealTimer, landing + (location_ == MBLocation::Own ? 0 : kOpponentDealPause),
               [this] { onCardDealEnd(); });
}

void BinhDeck::cancelDealEnd() { unschedule(kDealTimer); }

void BinhDeck::setCards(const std::vector<MaybeCard>& cards) {
  if (cards.empty()) return;
  createCards(cards);
  // Sorting changes only the order of the sprites. The layout has to follow it, because it places
  // each one by its index.
  sortCard();
  layOutCards();
  if (location_ == MBLocation::Own) openAllCards();
}

void BinhDeck::reload() {
  cancelDealEnd();
  for (const auto& card : std::exchange(cards_, {})) card->removeFromParent();
  hideEffectCompareChi();
  removeChildByTag(BinhEffect::kHandBadgeTag);
  isSpecial_ = false;
}

void BinhDeck::sortCard() {
  MBPlayerCardLogic hand = getHand();
  // Passing this test means that the cards are all known and all different. The sort below relies
  // on both: it reads each card without a check and gives each a position of its own.
  if (!hand.isComplete()) return;
  SoundManager::playArrangeCard();
  hand.SapXepTruocSoBai();
  std::ranges::sort(cards_, {}, [&hand](const auto& card) { return hand.SearchCard(*card->getCard()); });
}

void BinhDeck::layOutCards() {
  for (int i = 0; i < std::ssize(cards_); ++i) {
    // A move or a growth still running would carry the card away from the place and scale set
    // here.
    cards_[i]->stopAllActions();
    cards_[i]->setZOrder(kCardZ + i);
    cards_[i]->setPosition(getLocationByIndex(i));
    cards_[i]->setScale(getRestingScale());
    cards_[i]->setColor(color::kWhite);
  }
}

void BinhDeck::moveCard(Node& card, Vec2 destination) {
  card.stopActionByTag(kMoveAction);
  card.runAction(moveTo(kMoveTime, destination), kMoveAction);
}

void BinhDeck::scaleCard(Node& card, float scale) {
  card.stopActionByTag(kScaleAction);
  card.runAction(scaleTo(kMoveTime, scale), kScaleAction);
}

void BinhDeck::putCard(Node& card, Vec2 destination) {
  // Without this a move in progress would pull the card off its new place.
  card.stopActionByTag(kMoveAction);
  card.setPosition(destination);
}

void BinhDeck::openAllCards() {
  for (const auto& card : cards_) card->setCardStatus(true);
}

void BinhDeck::setCardDarkByChiIndex(MBChi chi) {
  for (const int i : positionsOf(chi)) cards_[i]->setColor(color::kGrey);
}

void BinhDeck::shadowAllCards() {
  for (const MBChi chi : kMBChis) setCardDarkByChiIndex(chi);
}

void BinhDeck::showCompareBinh(MBHandKind kind) {
  // Set until the next reload(). Through it the table leaves this seat out when the rows are
  // opened and closed.
  isSpecial_ = true;
  openAllCards();
  BinhEffect::effectCompareBai(kind, *this);
}

void BinhDeck::turnUpChi(MBChi chi) {
  for (const int i : positionsOf(chi)) cards_[i]->setCardStatus(true);
}

void BinhDeck::openChi(MBChi chi) {
  SoundManager::playArrangeCard();
  for (const int i : positionsOf(chi)) {
    CardSprite& card = *cards_[i];
    // An open row must lie over the resting ones, which use 110 to 122. The bottom row, for
    // example, rises to 218 to 222.
    card.setZOrder(kOpenCardZ + i);
    card.setColor(color::kWhite);
    moveCard(card, getCardLocationOpenChi(i));
    scaleCard(card, kOpenScale);
    card.openCard();
  }
  showChiKind(chi);
}

void BinhDeck::closeChi(MBChi chi) {
  hideEffectCompareChi();
  setCardDarkByChiIndex(chi);
  for (const int i : positionsOf(chi)) {
    CardSprite& card = *cards_[i];
    card.setZOrder(kCardZ + i);
    moveCard(card, getLocationByIndex(i));
    scaleCard(card, getRestingScale());
  }
}

void BinhDeck::showFinalLayout() {
  notiEndGame();
  hideEffectCompareChi();
  removeChildByTag(BinhEffect::kHandBadgeTag);
  openAllCards();
  layOutCards();
}

// The corner of the middle card of an open row of five, or of the first of three.
Vec2 BinhDeck::getMarkOrigin(MBChi chi) const {
  return getCardLocationOpenChi(MBPlayerCardLogic::firstPositionOf(chi) + (chi == MBChi::Top ? 0 : 2));
}

void BinhDeck::showChiKind(MBChi chi) {
  const MBPlayerCardLogic hand = getHand();
  // With backs or missing cards there is no chi to name, so the row opens without a mark.
  if (!hand.isComplete()) return;

  const bool isOwn = location_ == MBLocation::Own;
  Vec2 position = getMarkOrigin(chi) + Vec2{0, isOwn ? 10 : -5};
  if (location_ == MBLocation::Top) position.y = 20;
  if (location_ == MBLocation::Right) position.x = 0;
  if (chi == MBChi::Top) {
    const float width = frame_->getWidth();
    // Indexed by MBLocation: own, left, top, right. For the top chi these values replace any x
    // chosen above, including the 0 of the right seat.
    position.x = std::array{width * 2 / 3 - 20, width - 45, width - 25, 55.F}[static_cast<int>(location_)];
  }
  const auto mark = Sprite::create(art::binhChiKind(hand.chi(chi).GetGroupKind()));
  mark->place(isOwn ? anchor::kBottom : anchor::kTop, position);
  mark->setScale(0.8F);
  addMark(mark, kKindZ, kKindTag, kKindWait);
}

void BinhDeck::showChiOutcome(int result) {
  const GameProfile& profile = getProfile();
  const Vec2 offset =
      location_ == MBLocation::Top ? Vec2{profile.getWidth() / 2 + 5, -5} : Vec2{10, -profile.getHeight() / 2};
  const auto mark = Sprite::create(art::binhOutcome(result));
  mark->setPosition(profile.getPosition() + offset);
  addMark(mark, kResultZ, kOutcomeTag, kOutcomeWait);
}

void BinhDeck::showChiMoney(MBChi chi, Gold amount) {
  const auto mark = BonusNum::createBonusNum(amount, kTightMoneyDigits);
  if (location_ == MBLocation::Own) {
    // The own amount stands above the frame whichever chi is compared, while an opponent's follows
    // the open row.
    mark->place(anchor::kBottom, {frame_->getWidth() / 2, frame_->getHeight() + 10});
  } else {
    mark->place(anchor::kBottomLeft, getMarkOrigin(chi) + Vec2{location_ == MBLocation::Right ? -30 : 0, 40});
  }
  mark->setScale(0.5F);
  addMark(mark, kResultZ, kMoneyTag, kMoneyWait);
}

void BinhDeck::addMark(const Ref<Node>& mark, int z, int tag, float wait) {
  // A new mark takes the place of the last one with its tag. It is added hidden and appears after
  // its wait, so the kind comes at 1 s, the money at 1.3 s and the outcome at 1.5 s.
  removeChildByTag(tag);
  mark->setVisible(false);
  addChild(mark, z, tag)->runAction(sequence(delay(wait), setShown(true)));
}

void BinhDeck::hideEffectCompareChi() {
  // The badge of a special or fouled hand is not in this list. It stays until reload() or
  // showFinalLayout() removes it.
  for (const int tag : {kKindTag, kOutcomeTag, kMoneyTag, BinhEffect::kScoopBadgeTag}) removeChildByTag(tag);
}

}  // namespace cardhall
