// The table of Phom during a game: the deal, the turns, and what each draw, eat, discard, shown meld, lay-off, U and
// result looks like on it.
#include <algorithm>

#include "games/phom_chan/phom/rules/TalaLogic.h"
#include "games/phom_chan/phom/view/CardPool.h"
#include "games/phom_chan/phom/view/Deck.h"
#include "games/phom_chan/phom/view/PhomShow.h"
#include "games/phom_chan/phom/view/TalaEffect.h"
#include "games/phom_chan/phom/view/TalaView.h"
#include "ui/Kit.h"

namespace cardhall {
namespace {

constexpr int kChairs = TalaController::kChairCount;
// A chair that has discarded three times waits for the request to show its melds.
constexpr int kWaitForShow = 3;

constexpr float kDealStagger = 0.045F;
constexpr float kDealFlight = 0.65F;
constexpr float kDealSpin = 0.66F;
constexpr float kSortAfterDeal = 1.6F;
constexpr float kBackHidden = 0.7F;
constexpr float kMeldFlight = 0.3F;
constexpr int kMostCoins = 30;
// Where the coins leave and reach a seat widget.
constexpr Vec2 kCoinPoint{20, 50};

}  // namespace

int TalaView::effectPosition(int chair) const { return getLocation(chair); }

// Gives every playing chair its hand as sprites that leave the pile one after another. The first
// chair gets one card more than the others. Cards of other chairs, and own cards beyond the end of
// ownCards, are dealt as unknown.
void TalaView::dealCard(const std::vector<Card>& ownCards, int firstChair) {
  SoundManager::playDealCard();
  const Vec2 poolCorner = pool_->convertToWorldSpace({});
  for (int chair = 0; chair < kChairs; ++chair) {
    const auto deck = getDeck(chair);
    if (!deck || getSeating().getStatus(chair) != SeatStatus::Playing) continue;
    const bool isOwn = getSeating().isOwn(chair);
    const int count = chair == firstChair ? TalaController::kFirstHandSize : TalaController::kFirstHandSize - 1;
    for (int index = 0; index < count; ++index) {
      const MaybeCard card = isOwn && index < std::ssize(ownCards) ? MaybeCard(ownCards[index]) : std::nullopt;
      const auto sprite = pool_->getCard(card);
      sprite->setScale(PhomCard::kSmallScale);
      // Read before addCard, while the slot is still free. The sprite is then put at the pile, in
      // the coordinates of the hand that now holds it, and flies to this slot.
      const Vec2 slot = deck->nextCardPos();
      deck->addCard(sprite);
      sprite->setPosition(deck->convertToNodeSpace(poolCorner));
      const float wait = static_cast<float>(index) * kDealStagger;
      ActionPtr flight = moveTo(kDealFlight, slot);
      // Cards of the own hand grow to full size on the way; those of the other chairs stay small.
      if (isOwn) flight = spawn(std::move(flight), scaleTo(kDealFlight, 1));
      // The card runs the action, and so outlives it; the seat area owns the card.
      const auto landed = [deck = deck.get(), card = sprite.get()] { deck->onCardDealEnd(*card); };
      sprite->runAction(
          sequence(delay(wait), spawn(sequence(std::move(flight), call(landed)), rotateBy(kDealSpin, 360))));
    }
    if (const auto own = std::dynamic_pointer_cast<OwnerDeck>(deck)) {
      // Must come after the last landing, because sorting stops every running action and with it
      // the landing callback. With ten cards the last one starts at 0.405 and has finished by
      // about 1.07 seconds; the sort comes at 0.45 + 1.6 = 2.05.
      own->scheduleOnce("sort", static_cast<float>(count) * kDealStagger + kSortAfterDeal,
                        [own = own.get()] { own->sortCard(); });
    } else if (const auto other = std::dynamic_pointer_cast<OpposerDeck>(deck)) {
      other->hideCardBack(true);
      other->scheduleOnce("back", kBackHidden, [other = other.get()] { other->hideCardBack(false); });
    }
  }
}

// Closes the old turn before it opens the new one. The old chair is looked up through turnChair_,
// so that field changes only after its timer, choice and status are dealt with. A chair without a
// deck still ends the old turn and is remembered.
void TalaView::changeTurn(int chair, int seconds, bool isDrawPhase) {
  if (const auto previous = getDeck(turnChair_)) {
    previous->getProfile().endTimer();
    // Has to be asked before the status becomes idle. Going idle lowers the arrows but keeps the
    // choice, so the cards suggested for laying off would otherwise stay raised.
    if (const auto own = std::dynamic_pointer_cast<OwnerDeck>(previous); own && own->getStatus() == Deck::kLayOff) {
      own->unSelectAllCard();
    }
    previous->setStatus(Deck::kIdle);
  }
  const bool isOwn = getSeating().isOwn(chair);
  // Comes before offerTake below, which it would otherwise cancel.
  withdrawTake();
  turnChair_ = chair;
  const auto deck = getDeck(chair);
  if (!deck) return;
  deck->getProfile().runTimer(static_cast<float>(seconds), isOwn);
  deck->setStatus(isDrawPhase ? Deck::kDraw : Deck::kDiscard);
  if (isOwn && isDrawPhase) offerTake(*deck);
}

// The pile is always offered, the top discard only when the rules let the hand eat it. The arrow
// is set either way, so one left by an earlier offer goes out when the card no longer fits.
void TalaView::offerTake(Deck& own) {
  pool_->setTouchable(true);
  pool_->setSuggest(true);
  ThrowCards* row = own.getEatableCards();
  if (!row) return;
  const auto top = row->getTopCard();
  const bool mayEat = top && top->getCard() && TalaLogic::kiemTraAnQuan(own.getTalaCards(), *top->getCard());
  if (mayEat) {
    row->enableEat(guarded(this, [this] { sendEatCard(); }));
  } else {
    row->disableEat();
  }
  if (top) top->setSuggest(mayEat);
}

// Undoes offerTake. It also runs before a draw or an eat is sent, so that a second tap does not
// send another; offerOwnTurnAgain can put the offer back.
void TalaView::withdrawTake() {
  pool_->setTouchable(false);
  pool_->setSuggest(false);
  if (const auto own = getOwnDeck()) {
    if (ThrowCards* row = own->getEatableCards()) row->disableEat();
  }
}

// For the same turn after a request has come to nothing: during the draw phase it offers the pile
// and the discard again, otherwise the hand restores its buttons. It does nothing once the turn
// belongs to another chair.
void TalaView::offerOwnTurnAgain() {
  const auto own = getOwnDeck();
  if (!own || !getSeating().isOwn(turnChair_)) return;
  if (own->getStatus() == Deck::kDraw) return offerTake(*own);
  own->offerAgain();
}

void TalaView::endOwnShow() {
  if (const auto own = getOwnDeck()) own->endShow();
}

// A source of kNoSeat means a draw from the pile, any other an eaten discard. After an eat, a
// discard of movingChair may pass to the row that lost its card.
void TalaView::getCard(int source, int taker, int movingChair, MaybeCard card, bool isAnChot) {
  // Whoever took a card, the pile takes no more this turn.
  pool_->setSuggest(false);
  pool_->setTouchable(false);
  const auto deck = getDeck(taker);
  if (source == kNoSeat) {
    SoundManager::playGetCard();
    if (deck) {
      deck->getCard(card);
      if (ThrowCards* row = deck->getEatableCards()) row->disableEat();
    } else {
      // The own hand takes its sprite from the pool when it draws; with no deck at the chair
      // nothing does, so the count is lowered by hand.
      pool_->setCardNum(pool_->getCardNum() - 1);
    }
  } else {
    SoundManager::playEatCard();
    // An eaten card has to be known; without a value the hand stays as it is, though the rows
    // below are still put in order.
    if (deck && card) deck->eatCard(*card);
    const auto moving = getDeck(movingChair);
    const auto sourceDeck = getDeck(source);
    if (moving && sourceDeck && moving->getThrowCards().getCardNum() > 0) {
      moving->getThrowCards().moveCardTo(sourceDeck->getThrowCards());
    }
    if (isAnChot) TalaEffect::createAnChotEffect(effectPosition(taker));
  }
  // Counted after the move above, which can change the length of this very row. At three discards
  // the status stays as it is until requestShowPhom sets it.
  const auto turnDeck = getDeck(turnChair_);
  if (turnDeck && turnDeck->getThrowCards().getCardNum() != kWaitForShow) turnDeck->setStatus(Deck::kDiscard);
}

void TalaView::updateMoney(int chair, Gold amount) {
  const auto deck = getDeck(chair);
  if (!deck) return;
  SoundManager::playGetChip();
  // The number that pops up is the full amount, while the profile is credited with what
  // controller_.afterFee leaves of it.
  TalaEffect::createBonusEffect(effectPosition(chair), amount);
  deck->getProfile().addChip(controller_.afterFee(amount), true);
}

void TalaView::goldTransferEffect(Gold amount, int from, int to) {
  const auto source = getDeck(from);
  const auto taker = getDeck(to);
  if (!source || !taker) return;
  const Gold bet = controller_.getTableBet();
  // A table without a bet still shows a little money changing hands.
  const Gold share = bet > 0 ? std::clamp<Gold>(amount / bet, 0, kMostCoins) : 0;
  const int count = std::min(static_cast<int>(share + 1) * 2, kMostCoins);
  TalaEffect::createGoldTransferEffect(count, source->getProfile().convertToWorldSpace(kCoinPoint),
                                       taker->getProfile().convertToWorldSpace(kCoinPoint));
}

void TalaView::throwCard(int chair, Card card) {
  if (const auto deck = getDeck(chair)) deck->throwCard(card);
  SoundManager::playThrowCard();
}

void TalaView::darkenRows(bool isDark) {
  for (const auto& deck : getDecks()) deck->getThrowCards().makeDark(isDark);
}

// A chair that has shown a meld gets no mark and no sound, but the rows are darkened all the same.
void TalaView::showMom(int chair) {
  const auto deck = getDeck(chair);
  if (deck && !deck->getPhomShow().hasMeld()) {
    TalaEffect::createMomEffect(effectPosition(chair));
    SoundManager::playMom();
  }
  darkenRows(true);
}

void TalaView::showTai(int chair) {
  TalaEffect::createTaiEffect(effectPosition(chair));
  darkenRows(false);
}

// changeTurn leaves the chair in kDiscard, so kShow must be set after it. With no meld to show the
// turn does not change, and only the mark appears.
void TalaView::requestShowPhom(int chair, int seconds, bool hasNoMeld) {
  if (hasNoMeld) return showMom(chair);
  changeTurn(chair, seconds, false);
  if (const auto deck = getDeck(chair)) deck->setStatus(Deck::kShow);
}

void TalaView::setFullHandCard(int chair, const std::vector<MaybeCard>& cards, const std::vector<bool>& isLeftOut) {
  const auto deck = getSeat<OpposerDeck>(chair);
  if (!deck) return;
  std::vector<Card> shown;
  for (int index = 0; index < std::ssize(cards); ++index) {
    // Unknown cards and those marked as left out are passed over, so the hand shown can be shorter
    // than `cards`.
    if (cards[index] && !entryFor(isLeftOut, index)) shown.push_back(*cards[index]);
  }
  deck->setFullHand(shown);
}

// Regroups a flat list of cards into melds, flies each card from the hand to its row, and for
// another chair keeps the cards that fit no meld as hidden sprites in its hand.
void TalaView::showPhom(int chair, const std::vector<Card>& cards) {
  const auto deck = getDeck(chair);
  if (!deck) return;
  SoundManager::playShowPhom();
  // The server does not say which card was eaten; the table remembers it.
  TalaCards values;
  // Taken before takeOut begins to empty the hand, or the eaten marks would be lost.
  const TalaCards held = deck->getTalaCards();
  for (const Card card : cards) {
    const bool isEaten = std::ranges::find(held, TalaCard(card, true)) != held.end();
    values.emplace_back(card, isEaten);
  }
  TalaSolution melds = TalaLogic::kiemTraHaBai(TalaLogic::tuDongHaBai(values));
  // When the rules find no meld, the whole list is tried as a single one. If that fails too,
  // nothing is laid out, and for another chair every card ends up among the rest.
  if (melds.empty()) {
    if (auto whole = TalaSuit::fromCards(values)) melds.push_back(std::move(*whole));
  }
  const auto own = std::dynamic_pointer_cast<OwnerDeck>(deck);
  const auto other = std::dynamic_pointer_cast<OpposerDeck>(deck);
  for (const TalaSuit& meld : melds) {
    if (other) other->clearEatenList();
    std::vector<Vec2> origins;
    // The starting points are noted before the row exists, in the order of meld.cards(). addPhom
    // goes through the same order, so origins[i] belongs to added[i].
    for (const TalaCard& card : meld.cards()) origins.push_back(deck->takeOut(card.value()));
    if (own) own->reloadGui();
    const auto added = deck->getPhomShow().addPhom(meld);
    for (std::size_t index = 0; index < added.size() && index < origins.size(); ++index) {
      // addPhom has already put the sprite in its final place. That place is remembered, the
      // sprite set back to where the card left the hand, and then flown in; spendCard and
      // layOffFirstCard do likewise.
      const Vec2 place = added[index]->getPosition();
      added[index]->setPosition(added[index]->getParent()->convertToNodeSpace(origins[index]));
      added[index]->runAction(moveTo(kMeldFlight, place));
    }
  }
  if (other) {
    const TalaCards melded = cardsOf(melds);
    std::vector<Card> rest;
    for (const Card card : cards) {
      if (std::ranges::none_of(melded, [&](TalaCard value) { return value.value() == card; })) rest.push_back(card);
    }
    for (const Card card : rest) {
      const auto sprite = PhomCard::create(card);
      sprite->setVisible(false);
      other->addCard(sprite);
    }
  }
  if (own) {
    for (const auto& each : getDecks()) {
      if (ThrowCards* row = each->getEatableCards()) row->makeDark(true);
    }
  }
}

// Looks at the melds of every deck, the player's own included. A card whose lay-off is already
// under way does not count, so it is not suggested a second time.
bool TalaView::checkSpendCard(Card card) const {
  if (controller_.isLayingOff(card)) return false;
  return std::ranges::any_of(getDecks(), [&](const auto& deck) { return deck->getPhomShow().findMeldFor(card) >= 0; });
}

// Takes the first meld that fits, by chair and then by row, even if others would fit too. The meld
// is named by its first card, which is how PhomShow::spendCard finds it again.
bool TalaView::sendSpendCard(Card card) {
  for (int chair = 0; chair < kChairs; ++chair) {
    const auto deck = getDeck(chair);
    if (!deck) continue;
    const int index = deck->getPhomShow().findMeldFor(card);
    if (index < 0) continue;
    const TalaSuit& meld = deck->getPhomShow().getMelds()[static_cast<std::size_t>(index)];
    return controller_.sendSpendCard(card, chair, meld.cards().front().value());
  }
  return false;
}

void TalaView::showSpendCard() {
  const auto own = getOwnDeck();
  if (!own || !own->getPhomShow().hasMeld()) return;
  std::vector<Card> spendable;
  for (const TalaCard& card : own->getTalaCards()) {
    if (checkSpendCard(card.value())) spendable.push_back(card.value());
  }
  // Called even with an empty list, which clears old arrows and hides the spend button.
  own->suggestCards(spendable);
}

void TalaView::spendCard(int chair, Card card, int targetChair, Card targetFirstCard) {
  SoundManager::playSpendCard();
  const auto deck = getDeck(chair);
  const auto target = getDeck(targetChair);
  if (!target) return;
  // With no deck at the chair, the card flies in from the pile instead.
  const Vec2 origin = deck ? deck->takeOut(card) : pool_->convertToWorldSpace({});
  if (const auto own = std::dynamic_pointer_cast<OwnerDeck>(deck)) own->reloadGui();
  if (const auto sprite = target->getPhomShow().spendCard(card, targetFirstCard)) {
    const Vec2 place = sprite->getPosition();
    sprite->setPosition(sprite->getParent()->convertToNodeSpace(origin));
    // Starts at the full size of a hand card and shrinks to the size of the meld.
    sprite->setScale(1);
    sprite->runAction(spawn(moveTo(kMeldFlight, place), scaleTo(kMeldFlight, PhomCard::kSmallScale)));
  }
  // A longer meld can take cards that it refused before: once an 8 lies on 5-6-7 of its suit, the
  // 9 fits as well. So the suggestions are worked out again.
  if (const auto own = getOwnDeck(); own && own->getStatus() == Deck::kLayOff) showSpendCard();
}

void TalaView::requestSpendCard(int chair, int seconds) {
  changeTurn(chair, seconds, false);
  // Replaces the kDiscard that changeTurn has just set; for the own hand this also brings up the
  // suggestions.
  if (const auto deck = getDeck(chair)) deck->setStatus(Deck::kLayOff);
}

// The first case that holds picks the effect: perfect, then "khan" when the chair on turn has
// shown no meld, then plain when denChair is kNoSeat, and last "den". The mark over denChair
// appears whichever is picked.
void TalaView::showU(int winner, bool isPerfect, int denChair) {
  SoundManager::playU();
  if (denChair != kNoSeat) TalaEffect::createDenEffect(effectPosition(denChair));
  const auto turnDeck = getDeck(turnChair_);
  if (turnDeck) {
    if (const auto other = std::dynamic_pointer_cast<OpposerDeck>(turnDeck)) other->showHandCard();
    turnDeck->getProfile().endTimer();
  }
  const auto winnerDeck = getDeck(winner);
  const Vec2 point = winnerDeck ? winnerDeck->getProfile().convertToWorldSpace(kCoinPoint) + kCoinPoint : getCenter();
  const int position = effectPosition(winner);
  if (isPerfect) {
    TalaEffect::createUTronEffect(position, point);
    return layOffFirstCard(turnDeck);
  }
  if (!turnDeck || !turnDeck->getPhomShow().hasMeld()) return TalaEffect::createUKhanEffect(position, point);
  if (denChair == kNoSeat) return TalaEffect::createUEffect(position, point);
  TalaEffect::createUDenEffect(position, point);
}

// Moves the first card of the hand to one of the same chair's melds, for display alone: nothing is
// sent. It stops quietly when the hand is empty, the card is unknown or no meld takes it.
void TalaView::layOffFirstCard(const Ref<Deck>& deck) {
  if (!deck || deck->getCards().empty()) return;
  const MaybeCard first = deck->getCards().front()->getCard();
  if (!first) return;
  PhomShow& melds = deck->getPhomShow();
  const int index = melds.findMeldFor(*first);
  if (index < 0) return;
  const Card target = melds.getMelds()[static_cast<std::size_t>(index)].cards().front().value();
  const Vec2 origin = deck->takeOut(*first);
  if (const auto sprite = melds.spendCard(*first, target)) {
    const Vec2 place = sprite->getPosition();
    sprite->setPosition(sprite->getParent()->convertToNodeSpace(origin));
    sprite->runAction(moveTo(kMeldFlight, place));
  }
}

void TalaView::showGameResult(const std::vector<int>& ranks, const std::vector<bool>& hasNoMeld) {
  SoundManager::playEndGame();
  const int players = static_cast<int>(getSeating().getChairs(SeatStatus::Playing).size());
  for (const int chair : getSeating().getChairs(SeatStatus::Playing)) {
    const auto deck = getDeck(chair);
    if (!deck) continue;
    // A chair without an entry gets -1 and so no rank mark.
    const int rank = entryFor(ranks, chair, -1);
    const bool isMom = entryFor(hasNoMeld, chair);
    if (const auto other = std::dynamic_pointer_cast<OpposerDeck>(deck)) other->showHandCard();
    deck->showPoint();
    deck->getProfile().endTimer();
    deck->setStatus(Deck::kIdle);
    // The winner keeps the mark for first place even when listed as having no meld.
    if (isMom && rank != 0) {
      TalaEffect::createMomEffect(effectPosition(chair));
    } else if (rank >= 0) {
      // The last player always gets picture 3, however many play: with three players rank 2 gives
      // 2 + 1 == 3 and shows 3, while with four it stays 2.
      TalaEffect::createRankEffect(effectPosition(chair), rank + 1 == players ? 3 : rank);
    }
    if (const auto own = std::dynamic_pointer_cast<OwnerDeck>(deck)) {
      own->unSelectAllCard();
      if (rank == 0) SoundManager::playWin();
      if (isMom) SoundManager::playMom();
    }
  }
  pool_->setTouchable(false);
  pool_->setSuggest(false);
}

void TalaView::setPlayerCardDeck(const std::vector<Card>& cards) {
  const auto own = getOwnDeck();
  if (!own) return;
  own->setCards(cards);
  own->enableSortButton();
  own->sortCard();
}

// Rebuilds a chair from restored cards. The own hand is not filled here, and its pushEatCard only
// marks cards that it already holds, so setPlayerCardDeck has to run first.
void TalaView::pushViewInfo(int chair, const TalaRestoredCards& cards) {
  const auto deck = getDeck(chair);
  if (!deck) return;
  if (const auto other = std::dynamic_pointer_cast<OpposerDeck>(deck)) {
    for (const MaybeCard& card : cards.hand) {
      // Eaten cards get no placeholder, because pushEatCard is given them below and they would
      // otherwise count twice.
      if (card && std::ranges::find(cards.eaten, *card) != cards.eaten.end()) continue;
      const auto placeholder = PhomCard::create(std::nullopt);
      placeholder->setVisible(false);
      other->addCard(placeholder);
    }
  }
  deck->pushEatCard(cards.eaten);
  deck->pushPhom(cards.melds);
  deck->pushThrowCard(cards.discards);
}

void TalaView::sendGetCard() {
  withdrawTake();
  controller_.sendGetCard(kNoSeat);
}

// Names the chair whose row the player eats from: the one that plays just before the player, whoever watches between.
void TalaView::sendEatCard() {
  const auto own = getOwnDeck();
  ThrowCards* row = own ? own->getEatableCards() : nullptr;
  if (!row) return;
  for (const auto& deck : getDecks()) {
    // Compared by address: the request needs a chair, and the row alone does not tell which deck
    // it belongs to.
    if (&deck->getThrowCards() != row) continue;
    withdrawTake();
    return controller_.sendGetCard(deck->getChair());
  }
}

}  // namespace cardhall
