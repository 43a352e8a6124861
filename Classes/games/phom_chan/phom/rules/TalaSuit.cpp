/*
 * Builds and extends melds, holding their cards twice: in an ordered list, whose ends decide what
 * a run can take, and in a set for membership tests.
 */
#include "games/phom_chan/phom/rules/TalaSuit.h"

#include <algorithm>
#include <utility>

namespace cardhall {

// members_ is filled from cards_, not from the moved-from parameter, so cards_ must stay declared
// before it.
TalaSuit::TalaSuit(TalaCards cards, Kind kind) : cards_(std::move(cards)), members_(cards_), kind_(kind) {}

void TalaSuit::addSuit(std::vector<TalaSuit>& melds, TalaCard first, TalaCard second, TalaCard third, Kind kind) {
  TalaCards cards{first, second, third};
  if (countEaten(cards) <= 1) melds.push_back(TalaSuit(std::move(cards), kind));
}

std::optional<TalaSuit> TalaSuit::fromCards(const TalaCards& cards) {
  TalaCards distinct = distinctCards(cards);
  if (distinct.size() < kMinSize) return std::nullopt;
  if (std::ranges::all_of(distinct, [&](TalaCard card) { return card.isDongDiem(distinct.front()); })) {
    return TalaSuit(std::move(distinct), Kind::Set);
  }
  // Puts the lowest card at the front and the highest at the back, the order that ktGhepBoCungChat
  // and add rely on.
  std::ranges::sort(distinct, TalaCard::compareCard);
  return TalaSuit(std::move(distinct), Kind::Run);
}

bool TalaSuit::accepts(Card card) const {
  if (contains(card)) return false;
  return kind_ == Kind::Set ? ktGhepBoCungSo(TalaCard(card)) : ktGhepBoCungChat(TalaCard(card));
}

void TalaSuit::add(TalaCard card) {
  const bool leads = kind_ == Kind::Run && TalaCard::compareCard(card, cards_.front());
  cards_.insert(leads ? cards_.begin() : cards_.end(), card);
  members_.insert(card);
}

bool TalaSuit::ktGhepBoCungSo(TalaCard card) const { return card.isDongDiem(cards_.front()); }

bool TalaSuit::ktGhepBoCungChat(TalaCard card) const {
  // A run 5-6-7 takes the 4 (5 - 4 == 1) or the 8 (8 - 7 == 1) of its suit.
  return card.isDongChat(cards_.front()) && (cards_.front().minus(card) == 1 || card.minus(cards_.back()) == 1);
}

TalaCards cardsOf(const TalaSolution& solution) {
  TalaCards cards;
  for (const TalaSuit& meld : solution) cards.insert(cards.end(), meld.cards().begin(), meld.cards().end());
  return cards;
}

}  // namespace cardhall
