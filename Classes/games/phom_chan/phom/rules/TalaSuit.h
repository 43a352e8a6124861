// One meld ("phom"): three or four cards of a rank, or three or more consecutive cards of a suit.
#pragma once

#include <optional>
#include <vector>

#include "games/phom_chan/phom/rules/TalaCard.h"

namespace cardhall {

class TalaSuit {
 public:
  enum class Kind { Set = 0, Run = 1 };
  static constexpr std::size_t kMinSize = 3;

  // Appends the meld of the three cards, unless more than one of them is eaten. A run's cards come in rising order.
  static void addSuit(std::vector<TalaSuit>& melds, TalaCard first, TalaCard second, TalaCard third, Kind kind);
  // A meld that the server lists without its kind: a set when all its cards have one rank, else a run, which is put in
  // rising order. Fewer than three different cards make none.
  static std::optional<TalaSuit> fromCards(const TalaCards& cards);

  Kind kind() const { return kind_; }
  const TalaCards& cards() const { return cards_; }
  bool contains(Card card) const { return members_.contains(TalaCard(card)); }
  bool overlaps(const TalaSuit& other) const { return members_.overlaps(other.members_); }

  // Whether the card extends the meld.
  bool accepts(Card card) const;
  // Puts the card in front of a run that it is lower than, and otherwise last. It need not fit: the server referees.
  void add(TalaCard card);

 private:
  TalaSuit(TalaCards cards, Kind kind);

  bool ktGhepBoCungSo(TalaCard card) const;
  bool ktGhepBoCungChat(TalaCard card) const;

  TalaCards cards_;
  TalaCardSet members_;
  Kind kind_;
};

// One way to show a hand: melds that share no card.
using TalaSolution = std::vector<TalaSuit>;

// The cards of the melds, meld by meld.
TalaCards cardsOf(const TalaSolution& solution);

}  // namespace cardhall
