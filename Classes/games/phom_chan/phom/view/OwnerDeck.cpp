/*
 * Keeps the player's own hand: lays the cards out in slots, follows taps and drags, and turns
 * button presses into sends through the view's controller. The order of cards_ decides place,
 * depth and touch priority, while selection_ holds the chosen cards by value. Handlers change
 * these two first and then call reloadGui, which moves the sprites to match. setStatus picks the
 * buttons to show for each phase of the turn, and updateButtons and updateShowButton decide
 * whether they can be pressed. A throw that is sent leaves the hand as it was; the card goes when
 * throwCard or takeOut is called.
 */
#include <algorithm>

#include "games/phom_chan/phom/rules/TalaLogic.h"
#include "games/phom_chan/phom/view/CardPool.h"
#include "games/phom_chan/phom/view/Deck.h"
#include "games/phom_chan/phom/view/TalaEffect.h"
#include "games/phom_chan/phom/view/TalaView.h"
#include "ui/Kit.h"

namespace cardhall {
namespace art {
constexpr auto kSortButton = "contentUI/contentTL/play/play_button_xep.png";
constexpr auto kThrowButton = "contentUI/contentTL/play/play_button_danh.png";
constexpr auto kSpendButton = "contentUI/contentTL/play/play_button_gui.png";
constexpr auto kShowButton = "contentUI/contentTL/play/play_button_ha.png";
}  // namespace art

namespace {

constexpr int kProfileZ = 10000;
// The player's hand.
constexpr float kHandHeight = 170;
constexpr float kCardHeight = 161;
constexpr float kSlotStep = 83;
constexpr float kSlotGap = 25;
constexpr float kSelectedRise = 15;
// A touch that travels no further than this on both axes counts as a tap, so a slightly unsteady
// finger still selects.
constexpr float kTapSlack = 30;
constexpr int kMenuPriority = -100;
constexpr float kButtonGap = 10;
// Over a chosen card.
constexpr float kButtonRise = 2;
constexpr float kRelaySeconds = 0.16F;
constexpr float kFlightSeconds = 0.3F;
constexpr float kEatSeconds = 0.25F;
constexpr float kShowRiseDelay = 0.411F;
constexpr float kThrowScale = PhomCard::kSmallScale;
// Steps of ten leave room between neighbours: slot 3 has z 32 and slot 4 has 42, so a card dragged
// over slot 3 can take 33 and lie between them.
constexpr int zOfSlot(int index) { return 10 * index + 2; }
// Falls as z rises, so an overlapping card further right has the lower number: -132 for slot 3,
// -142 for slot 4.
constexpr int touchPriorityOfSlot(int index) { return -zOfSlot(index) - 100; }

}  // namespace

// The player's own hand.

OwnerDeck::OwnerDeck(const st_PlayerFull& player, TalaView& view) : Deck(player, view) {
  setContentSize({winSize().width, kHandHeight});
  const auto menu = addMenu(*this, kMenuPriority, kProfileZ);
  const auto addButton = [&](const char* picture, void (OwnerDeck::*onTap)(), Vec2 anchorPoint, Vec2 position) {
    auto button = menu->addAt(ButtonUtil::createButtonWithImage(picture, color::kGrey, guarded(this, onTap)),
                              anchorPoint, position);
    button->setVisible(false);
    return button;
  };
  const Size profile = getProfile().getContentSize();
  sortButton_ = addButton(art::kSortButton, &OwnerDeck::sortCard, anchor::kCenter, {});
  // Placed only now, because its place depends on its own width. slot() adds the profile's and
  // this button's widths again, so the hand starts to the right of both.
  sortButton_->setPosition({sortButton_->getWidth() / 2 + kButtonGap, profile.height / 2});
  getProfile().setPosition({sortButton_->getWidth() + 12, 0});
  // Just above the hand at its two ends, clear of the eleventh card, of the discard rows at either side and of the
  // cards that the chairs beside the player ate.
  const float buttonsBottom = kCardHeight + kSelectedRise + kButtonRise;
  const Vec2 rightButton{getWidth() - kButtonGap, buttonsBottom};
  // The throw and show buttons share one corner; setStatus shows at most one of them.
  throwButton_ = addButton(art::kThrowButton, &OwnerDeck::userThrowCard, anchor::kBottomRight, rightButton);
  showButton_ = addButton(art::kShowButton, &OwnerDeck::userShowCard, anchor::kBottomRight, rightButton);
  spendButton_ =
      addButton(art::kSpendButton, &OwnerDeck::userSpendCard, anchor::kBottomLeft, {kButtonGap, buttonsBottom});
  // These wait for the right cards to be chosen, or for the server, and look it.
  for (const auto& [button, picture] : {std::pair{throwButton_, art::kThrowButton},
                                        {spendButton_, art::kSpendButton},
                                        {showButton_, art::kShowButton}}) {
    ButtonUtil::greyWhenDisabled(*button, picture);
  }
}

// With a profile 100 wide and a sort button 60 wide, slot 0 starts at 100 + 60 + 25 = 185 and slot
// 2 at 351.
Vec2 OwnerDeck::slot(int index) const {
  return {getProfile().getWidth() + sortButton_->getWidth() + kSlotGap + kSlotStep * static_cast<float>(index), 0};
}

// The inverse of slot(), to the nearest slot: 41 past slot 0 gives 82.5 / 83, so 0, and 42 gives
// 83.5 / 83, so 1. floor keeps points left of the hand negative, where a plain cast would turn
// -0.5 into 0. The result may lie outside the hand; onCardTouchEnded clamps it.
int OwnerDeck::getIndexByLocation(Vec2 point) const {
  return static_cast<int>(std::floor((point.x - slot(0).x + kSlotStep / 2) / kSlotStep));
}

// The base class takes the status first, because the calls below lead to updateButtons, which goes
// by status_. Idle, draw and discard leave selection_ alone, so a card chosen while waiting stays
// chosen when the turn comes.
void OwnerDeck::setStatus(int status) {
  Deck::setStatus(status);
  switch (status) {
    case kIdle:
      for (const auto& button : {throwButton_, spendButton_, showButton_}) button->setVisible(false);
      return clearArrows();
    case kShow:
      throwButton_->setVisible(false);
      spendButton_->setVisible(false);
      showButton_->setVisible(true);
      updateShowButton();
      // Replaces whatever is chosen by then with the melds that the rules find.
      return scheduleOnce("phom_up", kShowRiseDelay, [this] { movePhomUp(); });
    case kDiscard:
      throwButton_->setVisible(true);
      spendButton_->setVisible(false);
      return showButton_->setVisible(false);
    case kDraw:
      for (const auto& button : {throwButton_, spendButton_, showButton_}) button->setVisible(false);
      return;
    case kLayOff:
      throwButton_->setVisible(true);
      spendButton_->setVisible(phomShow_->hasMeld());
      showButton_->setVisible(false);
      // Emptied before showSpendCard, which refills it through suggestCards, or returns early when
      // the player has shown no meld. The updateButtons call afterwards covers that early return.
      selection_.clear();
      view_.showSpendCard();
      return updateButtons();
    default: return;
  }
}

// Throwing needs exactly one chosen card, spending at least one that some meld takes: with three
// chosen of which one fits, throw is off and spend is on. Outside laying off nothing changes here,
// and userThrowCard checks the number itself.
void OwnerDeck::updateButtons() {
  if (status_ != kLayOff) return;
  throwButton_->setEnabled(selection_.size() == 1);
  const bool canSpend = std::ranges::any_of(selection_, [&](Card card) { return view_.checkSpendCard(card); });
  spendButton_->setEnabled(canSpend);
}

// Disabled while a ShowPhom request is awaited, so that the same melds are not sent twice.
void OwnerDeck::updateShowButton() { showButton_->setEnabled(!view_.getController().isAwaited(PhomCommand::ShowPhom)); }

// Brings back, within the same phase, what a sent request took away: userThrowCard hides the throw
// button after sending. In laying off the suggestions are worked out afresh.
void OwnerDeck::offerAgain() {
  updateShowButton();
  if (status_ == kDiscard || status_ == kLayOff) throwButton_->setVisible(true);
  if (status_ == kLayOff) view_.showSpendCard();
}

void OwnerDeck::endShow() { showButton_->setVisible(false); }

void OwnerDeck::selectCard(Card card) {
  if (isSelected(card) || !getCardSpr(card)) return;
  selection_.push_back(card);
  updateButtons();
}

void OwnerDeck::unSelectCard(Card card) {
  std::erase(selection_, card);
  updateButtons();
}

void OwnerDeck::unSelectAllCard() {
  selection_.clear();
  clearArrows();
  reloadGui();
}

bool OwnerDeck::isSelected(Card card) const { return std::ranges::find(selection_, card) != selection_.end(); }

// Unknown cards never match, since the value sought is always a real one. Null when the hand lacks
// the card.
Ref<PhomCard> OwnerDeck::getCardSpr(Card card) const {
  const auto found = std::ranges::find(cards_, MaybeCard(card), &PhomCard::getCard);
  return found == cards_.end() ? nullptr : *found;
}

// Suggested cards are chosen as well, so two suggestions leave the throw button disabled until a
// tap takes one away. Cards that the hand does not hold are skipped.
void OwnerDeck::suggestCards(const std::vector<Card>& cards) {
  clearArrows();
  selection_.clear();
  for (const Card card : cards) {
    if (const auto sprite = getCardSpr(card)) {
      sprite->setSuggest(true);
      selection_.push_back(card);
    }
  }
  spendButton_->setVisible(status_ == kLayOff && !cards.empty());
  updateButtons();
  reloadGui();
}

void OwnerDeck::clearArrows() {
  for (const auto& card : cards_) card->setSuggest(false);
}

void OwnerDeck::enableSortButton() { sortButton_->setVisible(true); }

void OwnerDeck::sortCard() {
  SoundManager::playArrangeCard();
  TalaCards hand = getTalaCards();
  TalaLogic::arrangeCard(hand);
  std::vector<Ref<PhomCard>> sorted;
  for (const TalaCard& value : hand) {
    if (auto sprite = getCardSpr(value.value())) sorted.push_back(std::move(sprite));
  }
  // Unknown cards, which a faulty server may leave, stay at the end.
  for (const auto& card : cards_) {
    if (!card->getCard()) sorted.push_back(card);
  }
  // Replaced only after both loops, as getCardSpr and the search for unknown cards still read the
  // old order.
  cards_ = std::move(sorted);
  sortButton_->runAction(rotateBy(0.5F, 360));
  reloadGui();
}

// Brings each sprite to the state that cards_ and selection_ call for, even in the middle of a
// drag or flight. Stopping an action also drops the callbacks that were to follow it, so face,
// rotation and scale are all set again here.
void OwnerDeck::reloadGui() {
  for (int index = 0; index < std::ssize(cards_); ++index) {
    PhomCard& card = *cards_[index];
    // The default Card merely lets isSelected be called for an unknown card; the second test stops
    // that card from rising when the default value happens to be chosen.
    const Vec2 target =
        slot(index) + Vec2{0, isSelected(card.getCard().value_or(Card())) && card.getCard() ? kSelectedRise : 0};
    card.stopAllActions();
    card.setCardStatus(true);
    card.setRotation(0);
    card.setScale(1);
    card.setZOrder(zOfSlot(index));
    card.setTouchPriority(touchPriorityOfSlot(index));
    // A card already in its column jumps to its new height, so a tap shows at once; one that
    // changes column glides.
    if (card.getPosition().x == target.x) {
      card.setPosition(target);
    } else {
      card.runAction(moveTo(kRelaySeconds, target));
    }
  }
}

void OwnerDeck::bindTouches(PhomCard& card) {
  card.setCardTouchCallback({.moved = guarded(this, &OwnerDeck::onCardTouchMoved),
                             .ended = guarded(this, &OwnerDeck::onCardTouchEnded),
                             .cancelled = [this](CardSprite&, const Touch&) { reloadGui(); }});
  card.setTouchEnabled(true);
}

// Leaves the position to the caller. getCard and eatCard read nextCardPos before this call, while
// the hand is still without the new card.
void OwnerDeck::addCard(const Ref<PhomCard>& card) {
  const int index = static_cast<int>(cards_.size());
  card->setAnchorPoint(anchor::kBottomLeft);
  card->setTouchPriority(touchPriorityOfSlot(index));
  cards_.push_back(addChild(card, zOfSlot(index)));
  bindTouches(*card);
}

void OwnerDeck::onCardDealEnd(PhomCard& card) {
  card.setCardStatus(true);
  card.setTouchEnabled(true);
  sortButton_->setVisible(true);
}

void OwnerDeck::setCards(const std::vector<Card>& cards) {
  removeCards();
  selection_.clear();
  for (const Card card : cards) {
    const auto sprite = PhomCard::create(card);
    sprite->setPosition(nextCardPos());
    addCard(sprite);
  }
  reloadGui();
}

void OwnerDeck::getCard(MaybeCard card) {
  const auto sprite = view_.getCardPool().getCard(card);
  const Vec2 from = convertToNodeSpace(view_.getCardPool().convertToWorldSpace({}));
  const Vec2 to = nextCardPos();
  addCard(sprite);
  sprite->setPosition(from);
  sprite->setScale(PhomCard::kSmallScale);
  // The steps run in turn: fly, turn face up, then grow. A plain pointer is enough, as the sprite
  // itself runs the action; a Ref in there would make the sprite keep itself alive.
  sprite->runAction(sequence(moveTo(kFlightSeconds, to), call([card = sprite.get()] { card->setCardStatus(true); }),
                             scaleTo(kFlightSeconds, 1)));
}

// The row gives up its sprite, which serves only for the starting point; a new sprite with the
// given value flies to the hand. Nothing happens when the row has nothing to give.
void OwnerDeck::eatCard(Card card) {
  ThrowCards* row = getEatableCards();
  const auto eaten = row ? row->eatCard() : nullptr;
  if (!eaten) return;
  const Vec2 from = convertToNodeSpace(row->convertToWorldSpace(eaten->getPosition()));
  const auto sprite = PhomCard::create(card);
  sprite->setEaten(true);
  const Vec2 to = nextCardPos();
  addCard(sprite);
  sprite->setPosition(from);
  sprite->setScale(PhomCard::kSmallScale);
  // Sorting waits for the landing, because reloadGui inside sortCard would stop the flight.
  sprite->runAction(
      sequence(spawn(moveTo(kEatSeconds, to), scaleTo(kEatSeconds, 1)), call(guarded(this, [this] { sortCard(); }))));
}

void OwnerDeck::throwCard(Card card) {
  const auto held = std::ranges::find(cards_, MaybeCard(card), &PhomCard::getCard);
  selection_.clear();
  clearArrows();
  Ref<PhomCard> sprite;
  Vec2 from = convertToWorldSpace(nextCardPos());
  if (held != cards_.end()) {
    sprite = *held;
    // Read while the sprite still hangs in the hand, since its place on the screen depends on its
    // parent.
    from = sprite->convertToWorldSpace({});
    cards_.erase(held);
    // The same sprite lives on in the discard row, so it must stop answering touches as a hand
    // card and lose its glow and arrow.
    sprite->removeListener();
    sprite->setTouchEnabled(false);
    sprite->removeFromParent();
  } else {
    // A card that the hand does not show lands all the same.
    sprite = PhomCard::create(card);
  }
  sprite->setEaten(false);
  sprite->setSuggest(false);
  throwCards_->addCard(sprite);
  // addCard has already put the sprite in its final place, which is read here as the end of the
  // flight before the effect moves it back to the start.
  TalaEffect::createThrowCardEffect(sprite, throwCards_->convertToNodeSpace(from), sprite->getPosition(), kThrowScale,
                                    {});
  reloadGui();
}

// Returns the point on the screen that the card left, as the start of its flight; a card not held
// gives the next free slot. The gap stays open until reloadGui is called.
Vec2 OwnerDeck::takeOut(Card card) {
  const auto held = std::ranges::find(cards_, MaybeCard(card), &PhomCard::getCard);
  if (held == cards_.end()) return convertToWorldSpace(nextCardPos());
  const Vec2 from = (*held)->convertToWorldSpace({});
  (*held)->removeFromParent();
  cards_.erase(held);
  std::erase(selection_, card);
  return from;
}

// Hiding a button does not undo its disabled state, so both are reset for the next game.
void OwnerDeck::reload() {
  Deck::reload();
  for (const auto& button : {sortButton_, throwButton_, spendButton_, showButton_}) {
    button->setVisible(false);
    button->setEnabled(true);
  }
  selection_.clear();
}

void OwnerDeck::pushEatCard(const std::vector<Card>& cards) {
  for (const Card card : cards) {
    if (const auto sprite = getCardSpr(card)) sprite->setEaten(true);
  }
}

// Compares addresses, not values, so unknown cards are found too.
int OwnerDeck::indexOf(const CardSprite& card) const {
  const auto found = std::ranges::find_if(cards_, [&](const auto& held) { return held.get() == &card; });
  return found == cards_.end() ? -1 : static_cast<int>(found - cards_.begin());
}

void OwnerDeck::onCardTouchMoved(CardSprite& card, const Touch& touch) {
  card.stopAllActions();
  card.setPosition(card.getPosition() + touch.delta());
  // Above the card whose slot it is over, and below the next one.
  card.setZOrder(zOfSlot(getIndexByLocation(card.getPosition())) + 1);
}

// Ends in one of three ways: a tap toggles the card, a release above the hand during discard or
// laying off throws it, and any other release moves it to the nearest slot.
void OwnerDeck::onCardTouchEnded(CardSprite& card, const Touch& touch) {
  const int index = indexOf(card);
  const MaybeCard value = card.getCard();
  if (index < 0 || !value) return reloadGui();
  const Vec2 travel = touch.travel();
  if (std::abs(travel.x) <= kTapSlack && std::abs(travel.y) <= kTapSlack) {
    if (isSelected(*value)) {
      unSelectCard(*value);
    } else {
      // One card at a time, except when melds are being chosen.
      if (status_ != kShow) {
        selection_.clear();
        updateButtons();
      }
      selectCard(*value);
    }
    return reloadGui();
  }
  if (card.getPosition().y > kHandHeight && (status_ == kDiscard || status_ == kLayOff)) {
    // The dragged card replaces the choice, so userThrowCard finds just this one. The card then
    // glides back to its slot, whether the throw was sent or refused, and waits there for
    // throwCard.
    selection_ = {*value};
    userThrowCard();
    return reloadGui();
  }
  // The slot nearest to where the card was let go.
  int target = getIndexByLocation(card.getPosition());
  target = std::clamp(target, 0, static_cast<int>(cards_.size()) - 1);
  if (target != index) {
    selection_.clear();
    const auto sprite = cards_[index];
    // Erasing first makes the target count in the shortened hand: moving index 1 to 3 in A B C D
    // gives A C D, then A C D B.
    cards_.erase(cards_.begin() + index);
    cards_.insert(cards_.begin() + target, sprite);
  }
  reloadGui();
}

void OwnerDeck::movePhomUp() {
  selection_.clear();
  for (const TalaCard& card : TalaLogic::tuDongHaBai(getTalaCards())) selection_.push_back(card.value());
  reloadGui();
}

void OwnerDeck::userThrowCard() {
  SoundManager::playButtonClick();
  if (status_ == kDiscard && selection_.size() != 1) return showTip("c_m2504");
  // The visibility test matters for drags: once a card is sent the button is hidden, and another
  // drag sends nothing until it is shown again.
  if (selection_.empty() || (status_ != kDiscard && status_ != kLayOff) || !throwButton_->isVisible()) return;
  const Card card = selection_.front();
  if (!TalaLogic::kiemTraVutQuan(getTalaCards(), card)) {
    showTip("c_m2503");
    return reloadGui();
  }
  view_.getController().sendThrowCard(card);
  clearArrows();
  selection_.clear();
  throwButton_->setVisible(false);
  reloadGui();
}

void OwnerDeck::userSpendCard() {
  SoundManager::playButtonClick();
  bool isSent = false;
  // The send stands left of ||, so it runs for every card; the other way round the first success
  // would end the sending. Walking a copy keeps the loop valid should a send change selection_.
  for (const Card card : std::vector<Card>(selection_)) isSent = view_.sendSpendCard(card) || isSent;
  spendButton_->setEnabled(false);
  if (!isSent) showTip("c_m2506");
}

void OwnerDeck::userShowCard() {
  SoundManager::playButtonClick();
  TalaCards chosen;
  for (const auto& card : cards_) {
    // toTala carries the eaten mark along, so the rules check sees which cards were eaten.
    if (const auto value = card->toTala(); value && isSelected(value->value())) chosen.push_back(*value);
  }
  // At least three cards are needed, and the rules must find melds in them; the melds are then
  // sent as one flat list.
  if (chosen.size() <= 2 || TalaLogic::kiemTraHaBai(chosen).empty()) return showTip("c_m2505");
  std::vector<Card> ids;
  for (const TalaCard& card : chosen) ids.push_back(card.value());
  view_.getController().sendNotifyShowPhom(ids);
  updateShowButton();
}

// Another chair's hand.

}  // namespace cardhall
