/*
 * Moves cards between the fan, the rows of thrown cards and the eaten pairs, and lays out each
 * seat. A throw or a draw goes through flyToRow and an eaten pair through getCard; both hand the
 * sprite to fly, which notes it in flying_ so that landFlights can finish it early. A sprite joins
 * its row or its pairs only when it lands, and the landing callback looks the receiving seat up
 * again by chair. The subclasses supply the card: the local seat takes it out of the fan, another
 * seat makes a new one at its widget.
 */
#include "games/phom_chan/chan/view/ChanPlayerArea.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "games/phom_chan/chan/rules/ChanRules.h"
#include "games/phom_chan/chan/view/ChanTimerBar.h"
#include "games/phom_chan/chan/view/ChanTools.h"
#include "games/phom_chan/chan/view/ChanView.h"

namespace cardhall {
namespace {

constexpr int kFlyingZ = 1000;
constexpr int kOwnFlyingZ = 1900;
constexpr int kOwnCardZ = 2000;

constexpr int kHandZ = 100;
constexpr int kTimerZ = 200;
constexpr int kToolsZ = 300;
constexpr int kChipsZ = 400;
constexpr Gold kShownChips = 100'000;

ActionPtr flight(Vec2 to) {
  return sequence(spawn(moveTo(ChanPlayerArea::TIME_MOVE_CARD, to), rotateTo(ChanPlayerArea::TIME_MOVE_CARD, 0)),
                  delay(ChanPlayerArea::TIME_MOVE_CARD));
}

// Ready to leave wherever it is, for good.
void makeLoose(ChanCardSprite& card) {
  // A card out of the fan may still carry its touch, its listener and its selected state, none of
  // which belong on a card in the air.
  card.setTouchEnabled(false);
  card.removeListener();
  card.setSelected(false);
  // Changes the content size as well, so whatever depends on the card's width has to be worked out
  // after this call.
  card.setCardScale(ChanCardSprite::THROW_AND_EATE_SCALE);
}

}  // namespace

ChanPlayerArea::ChanPlayerArea(const st_PlayerFull& player, ChanView& view)
    : SeatView(player),
      view_(view),
      throws_(addChild(ThrowCardArea::create())),
      eaten_(addChild(EatedCardArea::create())) {
  // The seat spans the window from its bottom left corner, which lets the subclasses lay out in
  // fractions of getContentSize().
  setContentSize(winSize());
  place(anchor::kBottomLeft, {});
}

void ChanPlayerArea::resetUI() {
  eaten_->resetUI();
  throws_->resetUI();
  // Walks a copy, because removeFromParent changes the child list during the loop.
  for (const auto& child : std::vector(getChildren())) {
    if (dynamic_cast<ChanCardSprite*>(child.get())) child->removeFromParent();
  }
}

void ChanPlayerArea::addCardCai(ChanCard card) {
  removeCardCai();
  cardCai_ = makeCardAtSeat(card, kFlyingZ);
}

void ChanPlayerArea::removeCardCai() {
  // The member is already null when the node goes, so a second call finds nothing to remove.
  if (cardCai_) std::exchange(cardCai_, nullptr)->removeFromParent();
}

Ref<ChanCardSprite> ChanPlayerArea::makeCardAtSeat(ChanCard card, int z) {
  auto sprite = addChild(ChanCardSprite::create(card, false), z);
  sprite->setAnchorPoint(anchor::kCenter);
  sprite->setPosition(getProfileCenter());
  return sprite;
}

// The order counts. Without a receiving row the card is dropped and the last card stays as it was.
// Otherwise the card shrinks first and is anchored anew with its final size. It becomes the view's
// last card on departure, not on landing, so an eat is checked against it even while it flies.
void ChanPlayerArea::flyToRow(const Ref<ChanCardSprite>& card, int receiver) {
  const auto row = view_.getArea(receiver);
  if (!row) return card->removeFromParent();
  view_.setLastCard(card->getCard());
  makeLoose(*card);
  const Vec2 anchor = row->getThrows().getNextAnchorPoint();
  // Keeps the card's place on screen while its anchor moves.
  card->setPosition(card->getPosition() + Vec2{(anchor.x - card->getAnchorPoint().x) * card->getWidth(),
                                               (anchor.y - card->getAnchorPoint().y) * card->getHeight()});
  // Set after the shift, which reads the old anchor. From a centre anchor to {0, 0.5}, a card 40
  // wide shifts by (0 - 0.5) * 40 = -20 in x and not at all in y.
  card->setAnchorPoint(anchor);
  const Vec2 to = card->getParent()->convertToNodeSpace(row->getThrows().getNextPosition());
  // Holds a handle and not an owner, so a card that is destroyed in the air leaves nothing to
  // land.
  fly(*card, to, guarded(this, [this, card = Handle<ChanCardSprite>(card), receiver] {
    const Ref<ChanCardSprite> landing = card ? refOf(*card.get()) : nullptr;
    if (!landing) return;
    if (const auto target = view_.getArea(receiver)) {
      target->getThrows().addCard(landing);
    } else {
      landing->removeFromParent();
    }
    onCardLanded();
  }));
}

void ChanPlayerArea::fly(ChanCardSprite& card, Vec2 to, Callback onLand) {
  // Drops the handles of cards that are gone or have landed, so the list does not grow through a
  // game.
  std::erase_if(flying_, [](const auto& each) { return !each || !each->isFlying(); });
  flying_.emplace_back(&card);
  card.flyTo(flight(to), std::move(onLand));
}

// Empties the list before the first landing, since a landing callback that started another flight
// would otherwise change the vector under the loop.
void ChanPlayerArea::landFlights() {
  for (const auto& card : std::exchange(flying_, {})) {
    if (auto* flying = card.get()) flying->land();
  }
}

void ChanPlayerArea::bocLoc(ChanCard card, Vec2 pile) {
  const auto drawn = addChild(ChanCardSprite::create(card, false), kFlyingZ);
  // Starts with the anchor the row will ask for, so the shift in flyToRow comes to zero and the
  // card leaves from the pile's own point.
  drawn->setAnchorPoint(throws_->getNextAnchorPoint());
  drawn->setPosition(convertToNodeSpace(pile));
  flyToRow(drawn, getChair());
  // Marked once it is loose, which whitens its face: it keeps the mark in the row, until it is eaten.
  drawn->setCardOnLoc(true);
}

void ChanPlayerArea::getCard(ChanCard taken, ChanCard own, int from) {
  const auto fromArea = view_.getArea(from);
  if (!fromArea) return;
  const auto takenCard = fromArea->getThrows().getCard(taken);
  if (!takenCard) return;
  // Last of the checks, because it already has an effect: it takes the card out of the fan or
  // makes a new one. Nothing has changed if an earlier check fails.
  const auto ownCard = takeOwnCard(own);
  if (!ownCard) return;

  fromArea->getThrows().removeCard(*takenCard);
  // The pair lands together, on this seat's eaten pairs as they are when the second card arrives.
  struct Pair {
    Handle<ChanCardSprite> own;
    Handle<ChanCardSprite> taken;
    int arrived = 0;
  };
  const auto pair = std::make_shared<Pair>(Pair{ownCard, takenCard});
  const int taker = getChair();
  const auto land = [this, pair, taker] {
    // Both flights share the counter. The first landing makes it 1 and stops here, the second
    // makes it 2 and adds the pair.
    if (++pair->arrived < 2) return;
    ChanCards cards;
    for (const auto* handle : {&pair->own, &pair->taken}) {
      if (auto* card = handle->get()) cards.push_back(refOf(*card));
    }
    if (const auto area = view_.getArea(taker)) {
      area->getEaten().addCards(cards);
      area->onCardLanded();
    } else {
      for (const auto& card : cards) card->removeFromParent();
    }
  };
  // Both places are asked for at once, before either card is added. The own card gets the first
  // and the taken card the second, the order in which they are added on landing.
  const auto targets = eaten_->getNextPosition(2);
  const Vec2 anchor = eaten_->getNextAnchorPoint();
  for (const auto& [card, target] : {std::pair{ownCard, targets[0]}, std::pair{takenCard, targets[1]}}) {
    makeLoose(*card);
    card->setAnchorPoint(anchor);
    fly(*card, card->getParent()->convertToNodeSpace(target), guarded(this, land));
  }
  // Lower than the 2000 that takeOwnCard gave its partner, on either kind of seat.
  takenCard->setZOrder(dynamic_cast<MyPlayerArea*>(this) ? kOwnFlyingZ : kFlyingZ);
  view_.setLastCard(ChanCard());
}

FriendPlayerArea::FriendPlayerArea(const st_PlayerFull& player, ChanView& view, int location)
    : ChanPlayerArea(player, view), location_(location) {
  setChair(location);
}

// Places the widget first, then reads its position back to hang the row and the pairs on it. At
// location 0, with a window 1000 wide and a widget 80 wide, the widget is centred on 500, the row
// is put at 500 + 80 = 580 and the pairs at 500 - 80 = 420.
void FriendPlayerArea::setChair(int location) {
  location_ = location;
  GameProfile& seat = getProfile();
  const Size window = getContentSize();
  const Size s = seat.getContentSize();
  const float rowHeight = throws_->getHeight();
  const float eatenHeight = eaten_->getHeight();
  switch (location) {
    case 0: {
      seat.place({0.5F, 0}, {0.5F * window.width, 0.02F * window.height});
      const Vec2 p = seat.getPosition();
      throws_->setPosition({p.x + s.width, 0.02F * window.height});
      eaten_->setDirection(-1);
      eaten_->setPosition({p.x - s.width, 0.02F * window.height});
      return;
    }
    case 1: {
      seat.place({0, 0.5F}, {0.01F * window.width, 0.5F * window.height});
      const Vec2 p = seat.getPosition();
      throws_->setPosition({p.x + 1.1F * s.width, p.y - 0.5F * rowHeight});
      eaten_->setPosition({0.01F * window.width, p.y + 0.6F * s.height});
      return;
    }
    case 2: {
      seat.place({0.5F, 1}, {0.5F * window.width, 0.98F * window.height});
      const Vec2 p = seat.getPosition();
      throws_->setDirection(-1);
      throws_->setPosition({p.x - 0.5F * s.width, p.y - 1.32F * rowHeight});
      eaten_->setPosition({p.x + 0.6F * s.width, p.y - 1.1F * eatenHeight});
      return;
    }
    case 3: {
      seat.place({1, 0.5F}, {0.98F * window.width, 0.5F * window.height});
      const Vec2 p = seat.getPosition();
      throws_->setDirection(-1);
      throws_->setPosition({p.x - s.width, p.y - 0.5F * rowHeight});
      eaten_->setDirection(-1);
      eaten_->setPosition({p.x, p.y + 0.6F * s.height});
      return;
    }
    default: return;
  }
}

void FriendPlayerArea::throwCard(ChanCard card, int receiver) {
  const auto thrown = makeCardAtSeat(card, kFlyingZ);
  flyToRow(thrown, receiver);
}

MyPlayerArea::MyPlayerArea(const st_PlayerFull& player, ChanView& view) : ChanPlayerArea(player, view) {
  const Size window = getContentSize();
  eaten_->setPosition({10, 0.01F * window.height});
  getProfile().setVisible(false);
  // Placed although it is hidden, because makeCardAtSeat puts its cards at the widget's centre,
  // such as the one from addCardCai.
  getProfile().place(anchor::kBottomLeft, {0.5F * window.width, 0.05F * window.height});

  const Vec2 handAt{0.5F * window.width, 0.2F * window.height};
  hand_ = addAt(ChanHandCard::create(), handAt);
  hand_->setZOrder(kHandZ);
  timer_ = addAt(CircleProgressbar::create(), anchor::kCenter, handAt, kTimerZ);
  timer_->setVisible(false);
  tools_ = addAt(ToolGamePlayer::create(), handAt);
  tools_->setZOrder(kToolsZ);
  tools_->setVisible(false);
  chips_ = addAt(ChanProfileUser::create(), handAt - Vec2{0, 60});
  chips_->setZOrder(kChipsZ);
  chips_->setVisible(false);
  chips_->setChip(kShownChips, false);

  const float handCardHeight = chanCardSize(ChanCardSprite::HANDS_NORMAL_SCALE).height;
  throws_->setPosition({handAt.x + 1.25F * handCardHeight, 0.05F * window.height});
}

void MyPlayerArea::updateHandCard(const std::vector<ChanCard>& cards) { hand_->setCardsWithAnimation(cards); }

void MyPlayerArea::throwCard(ChanCard card, int receiver) {
  const auto thrown = hand_->getCard(card);
  // A card that the fan does not hold starts no flight and leaves the last card alone.
  if (!thrown) return;
  hand_->takeCard(*thrown);
  thrown->setZOrder(kFlyingZ);
  flyToRow(thrown, receiver);
}

void MyPlayerArea::resetUI() {
  ChanPlayerArea::resetUI();
  hand_->resetUI();
}

Ref<ChanCardSprite> MyPlayerArea::takeOwnCard(ChanCard card) {
  auto own = hand_->getCard(card);
  if (!own) return nullptr;
  hand_->takeCard(*own);
  own->setZOrder(kOwnCardZ);
  return own;
}

// Only asks the view, and leaves the fan as it is. The card goes out of the fan later, in
// throwCard or takeOwnCard, when the view reports the move.
void MyPlayerArea::onToolClick(ChanAction action) {
  ChanCardSprite* selected = hand_->getSelectedCard();
  switch (action) {
    case ChanAction::Chiu: return view_.chiu();
    case ChanAction::Eat:
      if (selected && ChanRules::checkCanEat(selected->getCard(), view_.getLastCard())) {
        return view_.getCard(selected->getCard());
      }
      return log::debug("chan: no card of the hand eats the last one");
    case ChanAction::Duoi: return view_.duoi();
    case ChanAction::U: return view_.u();
    case ChanAction::Throw:
      if (selected) view_.throwCard(selected->getCard());
      return;
  }
}

}  // namespace cardhall
