/*
 * Recognises and picks out card combinations by turning the group into `MBNumbers` bit sets, where
 * repeats and runs become bit operations. The tests only read those sets. The searches choose a
 * number from them and let `addFrom` copy the matching cards into a new group, leaving the
 * searched group as it was. An empty set yields the number -1, which `addFrom` ignores, so a
 * failed search ends as an empty group.
 */
#include "games/bacay_lieng_maubinh/maubinh/rules/MBGroupCardLogic.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <utility>

#include "games/bacay_lieng_maubinh/maubinh/rules/MBNumbers.h"

namespace cardhall {
namespace {

// The loop step clears the bit of the number just pushed, which is why it reads `keys.back()`. The
// set {13, 4} appends 13, then 4.
void appendHighestFirst(std::vector<int>& keys, MBNumbers::Set numbers) {
  for (; numbers != 0; numbers &= ~MBNumbers::bitOf(keys.back())) keys.push_back(MBNumbers::highest(numbers));
}

}  // namespace

MBGroupCardLogic::MBGroupCardLogic(std::span<const Card> cards)
    : size_(std::min<std::size_t>(cards.size(), kHandSize)) {
  std::copy_n(cards.data(), size_, cards_.data());
}

bool MBGroupCardLogic::searchCard(Card card) const { return std::ranges::count(cards(), card) > 0; }

void MBGroupCardLogic::AddCard(Card card) {
  if (size_ < cards_.size()) cards_[size_++] = card;
}

void MBGroupCardLogic::AddCardByID(int id) {
  if (const auto card = Card::fromId(id)) AddCard(*card);
}

// Closes the gap and keeps the order of the rest; a card that isn't held changes nothing.
void MBGroupCardLogic::RemoveCard(Card card) {
  Card* const first = cards_.data();
  size_ = static_cast<std::size_t>(std::remove(first, first + size_, card) - first);
}

// The sets are cumulative: a number held three times is also in `twice`. The larger multiples must
// therefore be tested first. In 9-9-9-4-4, `thrice` holds 9 and `exactlyTwice` holds 4, which
// makes `CuLu`. Repeats count in a group of any size, but straights and flushes only in exactly
// five cards.
MBChiKind MBGroupCardLogic::GetGroupKind() const {
  const MBNumbers numbers(cards());
  if (numbers.fourTimes) return MBChiKind::TuQui;
  if (numbers.thrice) return numbers.exactlyTwice() ? MBChiKind::CuLu : MBChiKind::XamChi;
  if (numbers.twice) return MBNumbers::hasSeveral(numbers.twice) ? MBChiKind::HaiDoiKhacNhau : MBChiKind::MotDoi;
  if (size_ != kChiSize) return MBChiKind::HighCard;
  const bool straight = numbers.straightTops(kChiSize) != 0;
  if (numbers.isOneSuit()) return straight ? MBChiKind::ThungPhaSanh : MBChiKind::Thung;
  return straight ? MBChiKind::Sanh : MBChiKind::HighCard;
}

// K-K-4-4-7 gives {13, 4, 7} and 9-9-9-4-4 gives {9, 4}. Four of a kind is also in `thrice`, so
// 9-9-9-9-4 gives just {9}.
std::vector<int> MBGroupCardLogic::keys() const {
  const MBChiKind kind = GetGroupKind();
  if (size_ == 1 || kind == MBChiKind::ThungPhaSanh || kind == MBChiKind::Sanh) return {};
  const MBNumbers numbers(cards());
  std::vector<int> keys;
  appendHighestFirst(keys, numbers.thrice);
  appendHighestFirst(keys, numbers.exactlyTwice());
  // One deck cannot deal the same three of a kind twice, so the cards beside it never count.
  if (!numbers.thrice) appendHighestFirst(keys, numbers.exactlyOnce());
  return keys;
}

int MBGroupCardLogic::GetMaxNumber() const {
  const MBNumbers numbers(cards());
  // In a straight the highest card may be a low ace, so the top of the run is used: A-2-3-4-5
  // gives 5, not 14.
  return MBNumbers::highest(Sanh() ? numbers.straightTops(GetNumOfCards()) : numbers.once);
}

int MBGroupCardLogic::GetMaxID() const {
  const MBGroupCardLogic top = getMaxCard();
  return top.size_ > 0 ? top.cards_.front().id() : -1;
}

void MBGroupCardLogic::SapXepTruocSoBai2() {
  // The counts are taken from a copy, because the sort moves cards about in the group while it is
  // still asking for them.
  const MBGroupCardLogic all = *this;
  std::ranges::sort(ownCards(), std::greater(), [&all](Card card) {
    return std::pair(std::ranges::count(all.cards(), card.rankIndex(), &Card::rankIndex), card.id());
  });
}

void MBGroupCardLogic::IncreaseSort() { std::ranges::sort(ownCards()); }

void MBGroupCardLogic::DecreaseSort() { std::ranges::sort(ownCards(), std::greater()); }

// Looks for the run within one suit at a time, since a larger group may hold a straight and a
// flush made of different cards.
bool MBGroupCardLogic::ThungPhaSanh() const {
  for (int suit = 1; suit <= Card::kSuitCount; ++suit) {
    if (getCardsSameSuite(suit).isHasSequence()) return true;
  }
  return false;
}

bool MBGroupCardLogic::TuQui() const { return size_ >= kChiSize && MBNumbers(cards()).fourTimes; }

bool MBGroupCardLogic::CuLu() const { return size_ == kChiSize && GetGroupKind() == MBChiKind::CuLu; }

bool MBGroupCardLogic::Thung() const { return MBNumbers(cards()).isOneSuit(); }

// The run must be as long as the group, so a repeated number fails: 5-5-6-7-8 has only four
// numbers in a row.
bool MBGroupCardLogic::Sanh() const { return size_ >= 3 && MBNumbers(cards()).straightTops(GetNumOfCards()); }

bool MBGroupCardLogic::XamChi() const { return MBNumbers(cards()).exactlyThrice(); }

bool MBGroupCardLogic::HaiDoiKhacNhau() const { return size_ >= kChiSize && is2DoiKhacNhau(); }

bool MBGroupCardLogic::MotDoi() const { return GetGroupKind() == MBChiKind::MotDoi; }

bool MBGroupCardLogic::SauDoi() const {
  const MBNumbers numbers(cards());
  // Four of a kind is in both sets and so counts twice; three of a kind counts once, its third
  // card being the odd thirteenth.
  return isWholeHand() && std::popcount(numbers.twice) + std::popcount(numbers.fourTimes) == 6;
}

// `runTops` gets the pairs without a low ace, so A-A-2-2-3-3-4-4-5-5 is no run here.
bool MBGroupCardLogic::NamDoiThong() const { return isWholeHand() && MBNumbers::runTops(MBNumbers(cards()).twice, 5); }

bool MBGroupCardLogic::CungMau() const { return isWholeHand() && countOfRarerColor() == 0; }

bool MBGroupCardLogic::MuoiHai() const { return isWholeHand() && countOfRarerColor() == 1; }

int MBGroupCardLogic::countOfRarerColor() const {
  const auto red = static_cast<int>(std::ranges::count(cards(), 0, MBCardLogic::GetColor));
  return std::min(red, GetNumOfCards() - red);
}

// Adds up to `count` of the source's cards of a number, highest suit first.
void MBGroupCardLogic::addFrom(const MBGroupCardLogic& source, int number, int count) {
  if (number < MBCardLogic::kTwo) return;
  for (int suit = Card::kSuitCount - 1; suit >= 0 && count > 0; --suit) {
    const Card card = Card::of(number - MBCardLogic::kTwo, suit);
    if (!source.searchCard(card)) continue;
    AddCard(card);
    --count;
  }
}

MBGroupCardLogic MBGroupCardLogic::getMaxCard() const {
  MBGroupCardLogic found;
  found.addFrom(*this, GetMaxNumber(), 1);
  return found;
}

MBGroupCardLogic MBGroupCardLogic::getPair() const {
  MBGroupCardLogic found;
  found.addFrom(*this, MBNumbers::highest(MBNumbers(cards()).twice), 2);
  return found;
}

MBGroupCardLogic MBGroupCardLogic::get2DoiKhacNhau() const {
  const MBNumbers::Set pairs = MBNumbers(cards()).twice;
  if (!MBNumbers::hasSeveral(pairs)) return {};
  MBGroupCardLogic found = getPair();
  // Subtracting `bit_floor` drops the highest pair, which `getPair` has already taken: {13, 9, 4}
  // leaves 9 as the second.
  found.addFrom(*this, MBNumbers::highest(pairs - std::bit_floor(pairs)), 2);
  return found;
}

MBGroupCardLogic MBGroupCardLogic::getXamChi() const {
  MBGroupCardLogic found;
  found.addFrom(*this, MBNumbers::highest(MBNumbers(cards()).exactlyThrice()), 3);
  return found;
}

MBGroupCardLogic MBGroupCardLogic::getFour() const {
  MBGroupCardLogic found;
  found.addFrom(*this, MBNumbers::highest(MBNumbers(cards()).fourTimes), 4);
  return found;
}

// The pair never decides a comparison, so the lowest is spent, and a second three of a kind only for want of one.
MBGroupCardLogic MBGroupCardLogic::getCulu() const {
  const MBNumbers numbers(cards());
  const MBNumbers::Set trips = numbers.exactlyThrice();
  // With 9-9-9-5-5-5 there is no exact pair, so the lower three of a kind supplies it and the
  // answer is 9-9-9-5-5.
  const MBNumbers::Set pairs = numbers.exactlyTwice() ? numbers.exactlyTwice() : trips - std::bit_floor(trips);
  if (!trips || !pairs) return {};
  MBGroupCardLogic found = getXamChi();
  found.addFrom(*this, std::countr_zero(pairs), 2);
  return found;
}

MBGroupCardLogic MBGroupCardLogic::getSequence() const {
  const int top = MBNumbers::highest(MBNumbers(cards()).straightTops(kChiSize));
  if (top < 0) return {};
  MBGroupCardLogic found;
  for (int number = top; number > top - kChiSize; --number) {
    // A run topped by five counts down to 1, which stands for the ace. No top is below five, so
    // the count never goes lower.
    found.addFrom(*this, number == 1 ? MBCardLogic::kAce : number, 1);
  }
  return found;
}

MBGroupCardLogic MBGroupCardLogic::getThung() const {
  MBGroupCardLogic best;
  for (int suit = 1; suit <= Card::kSuitCount; ++suit) {
    MBGroupCardLogic flush = getCardsSameSuite(suit);
    if (flush.size_ < kChiSize) continue;
    flush.DecreaseSort();
    flush.size_ = kChiSize;
    // Each set has five different numbers, so comparing them as integers compares the flushes from
    // the highest card down: A-5-4-3-2 beats K-Q-J-10-9. Equal flushes leave the earlier suit in
    // place.
    if (MBNumbers(flush.cards()).once > MBNumbers(best.cards()).once) best = flush;
  }
  return best;
}

MBGroupCardLogic MBGroupCardLogic::getCardsSameSuite(int suit) const {
  MBGroupCardLogic found;
  for (Card card : cards()) {
    if (MBCardLogic::GetSuit(card) == suit) found.AddCard(card);
  }
  return found;
}

}  // namespace cardhall
