/*
 * Holds a player's hand as a list of positions, each with a card or nothing, and judges it as
 * three rows. Row boundaries are positions in that list, so `chi` cuts rows only from a complete
 * hand and otherwise returns an empty group. The kind of the hand is worked out afresh from the
 * positions on each call, so edits need no update step.
 */
#include "games/bacay_lieng_maubinh/maubinh/rules/MBPlayerCardLogic.h"

#include <algorithm>
#include <bitset>

#include "games/bacay_lieng_maubinh/maubinh/rules/MBGameRule.h"

namespace cardhall {

void MBPlayerCardLogic::ReplaceCardByIndex(int position, std::optional<Card> card) {
  if (position >= 0 && position < GetNumOfGroupCards()) positions_[position] = card;
}

void MBPlayerCardLogic::RemoveGroupCard(const MBGroupCardLogic& group) {
  // Erasing closes the gaps, so later cards move to earlier positions.
  for (Card card : group.cards()) std::erase(positions_, card);
}

void MBPlayerCardLogic::ApplyNewGroupCards(const MBGroupCardLogic& group) { *this = MBPlayerCardLogic(group.cards()); }

void MBPlayerCardLogic::ApplyNew3GroupCards(const MBGroupCardLogic& top, const MBGroupCardLogic& middle,
                                            const MBGroupCardLogic& bottom) {
  Clear();
  for (const MBGroupCardLogic* group : {&top, &middle, &bottom}) {
    for (Card card : group->cards()) AddGroupCard(card);
  }
}

int MBPlayerCardLogic::SearchCard(Card card) const {
  const auto found = std::find(positions_.begin(), positions_.end(), card);
  return found == positions_.end() ? -1 : static_cast<int>(found - positions_.begin());
}

MBGroupCardLogic MBPlayerCardLogic::allCards() const {
  MBGroupCardLogic all;
  for (const auto& card : positions_) {
    if (card) all.AddCard(*card);
  }
  return all;
}

bool MBPlayerCardLogic::isComplete() const {
  // A repeated card sets the same bit again, so thirteen positions with one duplicate count only
  // twelve known cards and the hand is not complete.
  std::bitset<Card::kDeckSize> known;
  for (const auto& card : positions_) {
    if (card) known.set(card->id());
  }
  return positions_.size() == MBGroupCardLogic::kHandSize && known.count() == positions_.size();
}

MBGroupCardLogic MBPlayerCardLogic::chi(MBChi which) const {
  if (!isComplete()) return {};
  // `allCards` leaves out empty positions, so its indexes match the hand's positions only once the
  // hand is complete.
  return MBGroupCardLogic(allCards().cards().subspan(firstPositionOf(which), sizeOf(which)));
}

void MBPlayerCardLogic::SapXepTruocSoBai() {
  if (!isComplete()) return;
  const auto shown = [this](MBChi which) {
    MBGroupCardLogic group = chi(which);
    group.SapXepTruocSoBai2();
    return group;
  };
  // The three sorted groups are copies made before the call, so they survive the `Clear` that it
  // begins with.
  ApplyNew3GroupCards(shown(MBChi::Top), shown(MBChi::Middle), shown(MBChi::Bottom));
}

// The first match wins, so the order of tests ranks the special hands, and a special hand is never
// tested for fouling.
std::optional<MBHandKind> MBPlayerCardLogic::GetPlayerCardsKind() const {
  if (!isComplete()) return std::nullopt;
  if (RongCuon()) return MBHandKind::RongCuon;
  if (SanhRong()) return MBHandKind::SanhRong;
  if (BaThung()) return MBHandKind::BaThung;
  if (BaSanh()) return MBHandKind::BaSanh;
  if (SauDoi()) return MBHandKind::SauDoi;
  const MBGroupCardLogic middle = chi(MBChi::Middle);
  // Each row must strictly lose to the one below. A level result of 0 therefore fouls the hand, as
  // with 9-9-4 above 9-9-4-3-2.
  const bool inOrder =
      MBGameRule::SoSanhChi(chi(MBChi::Top), middle) < 0 && MBGameRule::SoSanhChi(middle, chi(MBChi::Bottom)) < 0;
  return inOrder ? MBHandKind::Ordinary : MBHandKind::Fouled;
}

bool MBPlayerCardLogic::isMauBinh() const {
  const auto kind = GetPlayerCardsKind();
  // The qualified name is needed because this method hides the free function.
  return kind && cardhall::isMauBinh(*kind);
}

bool MBPlayerCardLogic::BaThung() const {
  // Asks `Thung` and not `GetGroupKind`, which never calls the three top cards a flush.
  return std::ranges::all_of(kMBChis, [this](MBChi which) { return chi(which).Thung(); });
}

bool MBPlayerCardLogic::BaSanh() const {
  return std::ranges::all_of(kMBChis, [this](MBChi which) { return chi(which).Sanh(); });
}

bool MBPlayerCardLogic::SauDoi() const {
  // Six pairs are not enough: the rows must also show two pairs, two pairs and one pair, so four
  // of a kind inside one row fails.
  return allCards().SauDoi() && chi(MBChi::Bottom).GetGroupKind() == MBChiKind::HaiDoiKhacNhau &&
         chi(MBChi::Middle).GetGroupKind() == MBChiKind::HaiDoiKhacNhau && chi(MBChi::Top).MotDoi();
}

bool MBPlayerCardLogic::isHas3Thung() const {
  const MBGroupCardLogic all = allCards();
  int leftOverSuits = 0;
  for (int suit = 1; suit <= Card::kSuitCount; ++suit) {
    // Suits of 5, 5 and 3 leave one remainder, as do 8 and 5; suits of 5, 4 and 4 leave two and
    // fail.
    if (all.getNumSuite(suit) % MBGroupCardLogic::kChiSize != 0) ++leftOverSuits;
  }
  // When the other suits come in fives, what is left over of the one is the three of the top chi.
  return isComplete() && leftOverSuits == 1;
}

MBGroupCardLogic MBPlayerCardLogic::getCardSameSuite(int suit, int count) const {
  const MBGroupCardLogic ofSuit = allCards().getCardsSameSuite(suit);
  // Takes the cards in hand order, not the highest; a `count` outside the range is clamped to none
  // or all.
  return MBGroupCardLogic(ofSuit.cards().first(std::clamp(count, 0, ofSuit.GetNumOfCards())));
}

int MBPlayerCardLogic::getMaxCardIDSuite(int suit) const {
  const MBGroupCardLogic ofSuit = allCards().getCardsSameSuite(suit);
  // A suit that isn't held gives 0, unlike the -1 of `SearchCard`.
  return ofSuit.cards().empty() ? 0 : std::ranges::max(ofSuit.cards()).id();
}

}  // namespace cardhall
