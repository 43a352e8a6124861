/*
 * Runs the player's own hand: the cards in display order, the selection, and the buttons of a
 * turn. Touches and button taps change only the order and the selection; a throw or pass is sent
 * out through the thrown and passed signals, and the cards leave the hand when throwCard() is
 * called. Changes of order or selection end in slideToSlots(), which derives position, depth and
 * touch priority from a card's index, so code that reorders cards_ has to reach it. The state of
 * the turn's buttons is worked out in enableMoves().
 */
#include "games/tienlen_sam/shedding/view/SheddingHand.h"

#include <algorithm>

#include "games/tienlen_sam/shedding/rules/SheddingArranger.h"
#include "games/tienlen_sam/shedding/rules/SheddingAssist.h"
#include "games/tienlen_sam/shedding/rules/SheddingRule.h"
#include "games/tienlen_sam/shedding/view/SheddingCardSprite.h"
#include "games/tienlen_sam/shedding/view/SheddingEffect.h"
#include "games/tienlen_sam/shedding/view/SheddingThrowsCard.h"
#include "ui/Kit.h"

namespace cardhall {
namespace {

namespace art {
constexpr auto kThrowButton = "contentUI/contentTLMN/game/play_button_danh.png";
constexpr auto kPassButton = "contentUI/contentTLMN/game/play_button_thoi.png";
}  // namespace art

constexpr int kMenuZ = 100;
constexpr int kHeldCardZ = 100;

constexpr float kSelectedRise = 20;
// A finger that ends farther than this from where it began has dragged the card.
constexpr float kTapSlack = 30;
constexpr float kLayoutSeconds = 0.25F;
constexpr float kDropSeconds = 0.2F;

// A card lies over its left neighbour, so it is asked first.
constexpr int getTouchPriorityByIndex(int index) { return -10 * index - 100; }

const char* refusalKey(SheddingVerdict verdict) {
  switch (verdict) {
    case SheddingVerdict::LowerSuit: return "c_m3003";
    case SheddingVerdict::NotHigher: return "c_m3004";
    case SheddingVerdict::LeavesOnlyTwos: return "c_m3023";
    default: return "c_m3002";
  }
}

void offer(Button& button, bool isOffered) {
  button.setVisible(isOffered);
  button.setEnabled(isOffered);
}

}  // namespace

SheddingHand::SheddingHand(const st_PlayerFull& player, const SheddingVariant& variant, Ref<SheddingThrowsCard> pile)
    : SheddingSeat(player, variant, std::move(pile)) {
  const auto menu = addMenu(*this, priority::kTableButton, kMenuZ);
  const auto addButton = [&](const char* picture, auto onTap, Vec2 anchorPoint, Vec2 position) {
    auto button = menu->addAt(ButtonUtil::createButtonWithImage(picture, guarded(this, onTap)), anchorPoint, position);
    offer(*button, false);
    return button;
  };
  arrangeButton_ =
      addButton(kArrangeButtonPicture, &SheddingHand::sortCard, anchor::kBottomLeft, {10, variant.isSam() ? 10 : -10});
  throwButton_ =
      addButton(art::kThrowButton, &SheddingHand::userThrowCard, anchor::kBottomRight, {winSize().width - 38, 110});
  passButton_ =
      addButton(art::kPassButton, &SheddingHand::userPassTurn, anchor::kBottomRight, {winSize().width - 238, 110});

  ButtonUtil::greyWhenDisabled(*throwButton_, art::kThrowButton);
  ButtonUtil::greyWhenDisabled(*passButton_, art::kPassButton);

  // The profile moves first, because the badges are then placed at its centre.
  getProfile().setPosition({arrangeButton_->getWidth() + 15, -70});
  getBadges().setPosition(getProfileCenter());
}

void SheddingHand::deal(Vec2 from) {
  selection_.clear();
  offer(*arrangeButton_, false);
  SheddingSeat::deal(from);
}

void SheddingHand::setCards(SheddingCards::View cards) {
  // Sprites are reused: 10 sprites for 7 cards lose three from the back, and too few are made up
  // below. The faces are then set by index, and arrange() sorts the result and drops a selection
  // that may name cards no longer held.
  for (; cards_.size() > cards.size(); cards_.pop_back()) cards_.back()->removeFromParent();
  while (cards_.size() < cards.size()) {
    const auto card = createSheddingCard();
    card->setPosition(addCard(card));
  }
  for (std::size_t index = 0; index < cards.size(); ++index) {
    cards_[index]->setCard(cards[index]);
    cards_[index]->setCardStatus(true);
    cards_[index]->setTouchEnabled(true);
  }
  arrange();
  offer(*arrangeButton_, true);
  announceCardsLeft(getCardCount());
}

Vec2 SheddingHand::addCard(const Ref<CardSprite>& card) {
  const int index = getCardCount();
  cards_.push_back(addChild(card, index));
  card->setCardTouchCallback({.began = [](CardSprite& held, const Touch&) { held.setZOrder(kHeldCardZ); },
                              .moved = guarded(this, &SheddingHand::onCardTouchedMove),
                              .ended = guarded(this, &SheddingHand::onCardTouchedEnd),
                              .cancelled = guarded(this, &SheddingHand::reloadGui)});
  return getLocByIndex(index);
}

void SheddingHand::beginTurn(int seconds, bool isLeading) {
  SheddingSeat::beginTurn(seconds, isLeading);
  // Visibility comes first, since enableMoves() takes a visible button to mean that the move
  // belongs to this turn. A leader's pass button stays hidden, so enablePass(true) cannot enable
  // it.
  throwButton_->setVisible(true);
  passButton_->setVisible(!isLeading);
  mayPass_ = true;
  isMoveHeld_ = false;
  enableMoves();
}

void SheddingHand::endTurn() {
  SheddingSeat::endTurn();
  offer(*throwButton_, false);
  offer(*passButton_, false);
}

void SheddingHand::enablePass(bool isEnabled) {
  mayPass_ = isEnabled;
  enableMoves();
}

void SheddingHand::holdMoves(bool isHeld) {
  isMoveHeld_ = isHeld;
  enableMoves();
}

void SheddingHand::enableMoves() {
  throwButton_->setEnabled(throwButton_->isVisible() && !isMoveHeld_);
  passButton_->setEnabled(passButton_->isVisible() && mayPass_ && !isMoveHeld_);
}

void SheddingHand::throwCard(SheddingCards::View play) {
  std::vector<Vec2> origins;
  for (const Card card : play) {
    // A card that the hand does not hold lands all the same: the next play has to beat it.
    const auto held = find(card);
    // Taken before the sprite is removed, and in the order of the play, so that the pile gets one
    // starting point for each card.
    origins.push_back(convertToWorldSpace(held == cards_.end() ? getLocByIndex(0) : (*held)->getPosition()));
    if (held == cards_.end()) continue;
    // This reference keeps the sprite alive once erase() has dropped the one in cards_.
    const auto sprite = *held;
    cards_.erase(held);
    sprite->removeFromParent();
  }
  pile_->addCards(play, origins);
  // Also closes the gaps that the thrown cards left.
  clearSelection();
  announceCardsLeft(getCardCount());

  const SheddingEffectClass effect = variant_.logic().getTypeGroupCard(play);
  if (effect == SheddingEffectClass::Plain) return SoundManager::playThrowCard();
  SheddingEffect::createCutEffect(variant_.game, effect);
  SoundManager::playEatCard();
}

void SheddingHand::sortCard() {
  SoundManager::playButtonClick();
  arrange();
}

void SheddingHand::userThrowCard() {
  SoundManager::playButtonClick();
  if (selection_.empty()) return showTip("c_m3008");
  const SheddingVerdict verdict = CheckValidCard(variant_.logic(), pile_->getLastPlay(), selection_, getCards());
  if (isPlayable(verdict)) {
    // Emitting removes no card by itself; throwCard() does that. The selection is cleared after a
    // refusal as well.
    thrown.emit(selection_);
  } else {
    showTip(refusalKey(verdict));
  }
  clearSelection();
}

void SheddingHand::userPassTurn() {
  SoundManager::playShowPhom();
  passed.emit();
  clearSelection();
}

void SheddingHand::onCardTouchedMove(CardSprite& card, const Touch& touch) {
  // A slide still running would pull the card away from the finger.
  card.stopAllActions();
  card.setPosition(card.getPosition() + touch.delta());
  card.setZOrder(getIndexByLocation(card.getPosition()) + 1);
}

void SheddingHand::onCardTouchedEnd(CardSprite& card, const Touch& touch) {
  const Vec2 travel = touch.travel();
  // Either axis is enough: a travel of 31 by 0 is a drag, while 25 by 25 is still a tap.
  if (std::abs(travel.x) > kTapSlack || std::abs(travel.y) > kTapSlack) return drop(card);
  if (const MaybeCard tapped = card.getCard()) toggle(*tapped);
  reloadGui();
}

void SheddingHand::toggle(Card card) {
  // Erasing 0 cards means that it was not selected. Deselecting lowers this card alone; those that
  // select() added with it stay up.
  if (std::erase(selection_, card) == 0) select(card);
}

void SheddingHand::selectCard(std::span<const int> indexes) {
  const SheddingCards::List hand = getCards();
  for (const int index : indexes) {
    if (index >= 0 && index < std::ssize(hand)) select(hand[index]);
  }
  reloadGui();
}

void SheddingHand::select(Card card) {
  if (SheddingCards::checkIn(card, selection_)) return;
  selection_.push_back(card);
  const SheddingCards::View table = pile_->getLastPlay();
  // One card is a whole answer to a single, even if it is part of something that could cut it.
  if (table.size() == 1 && selection_.size() == 1) return;

  const SheddingCards::List hand = getCards();
  const SheddingAssist assist(variant_.logic(), table, selection_, hand);
  // The new card is already in the selection that the assist sees. Offered cards are pushed
  // directly and not through select(), so an offer cannot set off further offers.
  for (const Card offered : table.empty() ? assist.CheckGroup() : assist.OnTurnPlay()) {
    if (!SheddingCards::checkIn(offered, selection_)) selection_.push_back(offered);
  }
}

void SheddingHand::drop(const CardSprite& card) {
  const auto from = find(card.getCard());
  const int to = getIndexByLocation(card.getPosition());
  if (from != cards_.end() && from != cards_.begin() + to) {
    const auto sprite = *from;
    cards_.erase(from);
    // The erase closes the gap first, so the card ends at the target slot whichever way it moved.
    // With 10 cards, moving slot 2 to slot 9 leaves 9 cards and inserts at the end, which is
    // valid.
    cards_.insert(cards_.begin() + to, sprite);
    selection_.clear();
  }
  slideToSlots(kDropSeconds);
}

void SheddingHand::arrange() {
  SheddingCards::List order = getCards();
  SheddingArranger(variant_.logic()).scanGroupCardAuto(order);
  // Sorts by where each card stands in the arranged order: for sprites 5, 3, 4 and the order 3, 4,
  // 5 the keys are places 2, 0, 1. A sprite whose card is not in the list sorts last.
  std::ranges::sort(cards_, {}, [&](const auto& sprite) { return std::ranges::find(order, sprite->getCard()); });
  SoundManager::playArrangeCard();
  clearSelection();
}

void SheddingHand::clearSelection() {
  selection_.clear();
  reloadGui();
}

void SheddingHand::reloadGui() { slideToSlots(kLayoutSeconds); }

void SheddingHand::slideToSlots(float seconds) {
  for (int index = 0; index < getCardCount(); ++index) {
    CardSprite& card = *cards_[index];
    const bool isSelected = card.getCard() && SheddingCards::checkIn(*card.getCard(), selection_);
    card.stopAllActions();
    card.runAction(moveTo(seconds, getLocByIndex(index) + Vec2{0, isSelected ? kSelectedRise : 0}));
    card.setRotation(0);
    card.setZOrder(index);
    card.setTouchPriority(getTouchPriorityByIndex(index));
  }
}

int SheddingHand::getIndexByLocation(Vec2 point) const {
  // With slots 40 apart from x 100, a point at x 190 is 2.25 steps along and gives slot 2.
  const auto nearest = static_cast<int>(std::lround((point.x - getLocByIndex(0).x) / getSlotStep()));
  // Points beyond either end give the first or last slot. With no cards the upper bound is -1 and
  // max() still gives 0; std::clamp does not allow such bounds.
  return std::max(0, std::min(nearest, getCardCount() - 1));
}

std::vector<Ref<CardSprite>>::iterator SheddingHand::find(MaybeCard card) {
  return std::ranges::find(cards_, card, &CardSprite::getCard);
}

}  // namespace cardhall
