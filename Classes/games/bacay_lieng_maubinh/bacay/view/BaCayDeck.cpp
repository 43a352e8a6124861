/*
 * Places a seat on the screen and keeps its cards, bet, marks and side bet up to date. The cards
 * live in one list, whose length picks the place of the next card and which stops at a hand of
 * three. The bet's frame and the gold are separate: showBet changes the one, payStake the other.
 * The side bet's buttons are owned here but hang on whatever layer showSideBetOn is given.
 */
#include "games/bacay_lieng_maubinh/bacay/view/BaCayDeck.h"

#include "games/bacay_lieng_maubinh/bacay/view/BaCayLook.h"
#include "games/table/betting/SeatEffects.h"
#include "ui/Kit.h"
#include "ui/effects/CommonTip.h"

namespace cardhall {

namespace art {
constexpr char kBetFrame[] = "contentUI/contentBaCay/Khung-dat-tien.png";
}

namespace {

constexpr int kSeatZ = 2;
constexpr int kProfileZ = 100;
constexpr int kMarkZ = 100;
constexpr int kFirstCardZ = 110;
constexpr int kWatchingZ = 300;
constexpr int kMoneyTipZ = 10000;

constexpr float kDealFlight = 0.45F;
constexpr float kReadySeconds = 0.25F;
// A card lies that much below its place until its player is ready.
constexpr Vec2 kDealtOffset{0, -20};

struct Place {
  Vec2 anchorPoint;
  Vec2 position;
};

// Clockwise from the player's own.
Place getPlace(int position) {
  // In a window 1200 wide the left column stands at 370 and the right at 830. Positions 0 to 2 go
  // up the left side and 3 to 5 down the right, which is the split that isOnRight tests.
  const auto [width, height] = winSize();
  const float left = width / 3 - 30;
  const float right = width * 2 / 3 + 30;
  const std::array<Place, kBaCayChairCount> places{{{anchor::kTop, {left, height / 3 - 5}},
                                                    {anchor::kLeft, {120, height / 2}},
                                                    {anchor::kBottom, {left, height * 2 / 3 + 40}},
                                                    {anchor::kBottom, {right, height * 2 / 3 + 40}},
                                                    {anchor::kRight, {width - 120, height / 2}},
                                                    {anchor::kTop, {right, height / 3 - 5}}}};
  return places.at(position);
}

}  // namespace

BaCayDeck::BaCayDeck(const st_PlayerFull& player, int position, bool isOwn)
    : SeatView(player),
      position_(position),
      isOwn_(isOwn),
      sideBet_(make<BaCaySideBetMenu>(getContentSize(), position)) {
  const Place seat = getPlace(position);
  place(seat.anchorPoint, seat.position);
  setZOrder(kSeatZ);
  getProfile().setZOrder(kProfileZ);

  dealerMark_ = getProfile().addAt(Sprite::create(art::kBaCayDealerMark), anchor::kCenter, {100, 55}, kMarkZ);
  potMark_ = getProfile().addAt(Sprite::create(art::kBaCayPotMark), anchor::kCenter, {40, 55}, kMarkZ);
  betFrame_ = addAt(Sprite::create(art::kBetFrame), isOnRight() ? anchor::kTopRight : anchor::kTopLeft,
                    {isOnRight() ? 0 : getWidth() + 10, getHeight()});
  betLabel_ = betFrame_->addAt(LabelUtil::createLabelUtil("", 20), betFrame_->getCenter() + Vec2{10, 0});
  reload();
}

BaCayDeck::~BaCayDeck() { sideBet_->removeFromParent(); }

void BaCayDeck::reload() {
  for (const auto& mark : {dealerMark_, potMark_, betFrame_}) mark->setVisible(false);
  sideBet_->refreshBetExtra();
  removeCards();
  // Other seats keep their results until the timers in showFor end them.
  if (isOwn_) removeResults();
}

void BaCayDeck::setViewer(bool isViewer) {
  SeatView::setViewer(isViewer);
  if (const auto old = std::exchange(watchingMark_, nullptr)) old->removeFromParent();
  // Over the faded picture, clear of the gold.
  if (isViewer && isOwn_) watchingMark_ = addAt(createWatchingMark(), anchor::kCenter, getProfileCenter(), kWatchingZ);
}

Vec2 BaCayDeck::getLocationByIndex(int index) const {
  // On the right the cards lie at x -102, -72 and -42, outside the seat's left edge; on the left
  // they start 48 beyond its width.
  return {(isOnRight() ? -100 : getWidth() + 50) + index * 30 - 2, 80};
}

Ref<CardSprite> BaCayDeck::addCard(MaybeCard card) {
  const int index = static_cast<int>(cards_.size());
  if (index == kBaCayHandSize) return nullptr;
  return cards_.emplace_back(
      addAt(BaCayCard::create(card), anchor::kCenter, getLocationByIndex(index) + kDealtOffset, kFirstCardZ + index));
}

void BaCayDeck::removeCards() {
  for (const auto& card : std::exchange(cards_, {})) card->removeFromParent();
}

void BaCayDeck::dealCard(MaybeCard card, Vec2 from, float wait) {
  const auto sprite = addCard(card);
  if (!sprite) return;
  // Adding the card put it where it will end, so that spot is read before the card goes back to
  // the start of its flight. It counts as held at once, and the next card dealt takes the next
  // place.
  const Vec2 to = sprite->getPosition();
  sprite->setPosition(fromTable(from));
  sprite->runAction(sequence(delay(wait), moveTo(kDealFlight, to), call([dealt = sprite.get(), card] {
                               if (card) dealt->openCard();
                             })));
}

void BaCayDeck::layCards(const std::vector<MaybeCard>& cards) {
  removeCards();
  for (const MaybeCard card : cards) addCard(card);
}

void BaCayDeck::setCardValue(const std::vector<MaybeCard>& cards) {
  // Stops at the shorter list, so spare values are ignored and spare cards keep theirs.
  for (std::size_t index = 0; index < std::min(cards.size(), cards_.size()); ++index) {
    cards_[index]->setCard(cards[index]);
  }
}

void BaCayDeck::showCard() {
  for (const auto& card : cards_) card->openCard();
}

void BaCayDeck::hideCards() {
  // Hidden cards still belong to the hand: getnCards and isSap go on counting them.
  for (const auto& card : cards_) card->setVisible(false);
}

std::vector<int> BaCayDeck::getnCards() const {
  std::vector<int> ids;
  for (const auto& card : cards_) ids.push_back(card->getId());
  return ids;
}

bool BaCayDeck::isSap() const {
  const std::vector<Card> hand = toKnownCards(getnCards());
  // The size is tested first, which rules out a short hand and keeps front() off an empty one.
  return hand.size() == kBaCayHandSize &&
         std::ranges::count(hand, hand.front().rankIndex(), &Card::rankIndex) == kBaCayHandSize;
}

void BaCayDeck::onReady(bool isReady) {
  if (!isOwn_ || !isReady) return;
  for (int index = 0; const auto& card : cards_) {
    // Ends a flight still under way, which would pull the card back to its lowered place.
    card->stopAllActions();
    card->runAction(spawn(moveTo(kReadySeconds, getLocationByIndex(index++)), scaleTo(kReadySeconds, 0.75F)));
  }
  getProfile().onShow();
}

void BaCayDeck::setIsDealer(bool isDealer) {
  dealerMark_->setVisible(isDealer);
  getProfile().setBgDealer(isDealer);
}

Vec2 BaCayDeck::getDealerIconPos() const { return getTransformToParent().apply(dealerMark_->getPosition()); }

void BaCayDeck::showBet(Gold amount) {
  // canAfford counts from this: after a bet of 300, a stake of 200 needs 500 gold.
  bet_ = amount;
  betLabel_->setString(StringUtil::formatMoneyNumber(amount, 3));
  betFrame_->setVisible(true);
}

void BaCayDeck::payStake(Gold amount) {
  getProfile().addChip(-amount, true);
  if (amount != 0) CommonTip::showMoneyTip(-amount, getCenterOnTable(), 0, kMoneyTipZ);
}

// The menu has the seat's size and goes to the seat's corner, so a button's position in it is the
// same point in the seat, which showBetExtraResult uses.
void BaCayDeck::showSideBetOn(Node& layer) { layer.addAt(sideBet_, getBoundingBox().origin); }

}  // namespace cardhall
