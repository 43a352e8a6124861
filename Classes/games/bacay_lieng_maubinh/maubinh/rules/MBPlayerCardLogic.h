// One player's Mau Binh hand in the order in which it is arranged, and what that arrangement amounts to.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "games/bacay_lieng_maubinh/maubinh/rules/MBGroupCardLogic.h"

namespace cardhall {

// Numbered as the server and the pictures number them.
enum class MBHandKind {
  SanhRong = 0,  // A straight from the two to the ace.
  BaThung = 3,   // Three flushes.
  BaSanh = 4,    // Three straights.
  SauDoi = 5,    // Six pairs, laid out two, two and one.
  Ordinary = 6,
  Fouled = 7,    // Some chi is not weaker than the one below it.
  RongCuon = 8,  // Thirteen cards of one suit.
};

// A special hand wins without a comparison of its chi.
constexpr bool isMauBinh(MBHandKind kind) { return kind != MBHandKind::Ordinary && kind != MBHandKind::Fouled; }

// The rows of a hand. The bottom one must be the strongest.
enum class MBChi { Bottom = 1, Middle = 2, Top = 3 };

inline constexpr std::array kMBChis{MBChi::Bottom, MBChi::Middle, MBChi::Top};

// Positions 0-2 are the top chi, 3-7 the middle and 8-12 the bottom. A position may hold a card that is not known.
class MBPlayerCardLogic {
 public:
  static constexpr int firstPositionOf(MBChi chi) { return chi == MBChi::Top ? 0 : chi == MBChi::Middle ? 3 : 8; }
  static constexpr int sizeOf(MBChi chi) { return chi == MBChi::Top ? 3 : MBGroupCardLogic::kChiSize; }

  MBPlayerCardLogic() = default;
  explicit MBPlayerCardLogic(std::span<const Card> cards) : positions_(cards.begin(), cards.end()) {}

  void AddGroupCard(std::optional<Card> card) { positions_.push_back(card); }
  // A position that the hand does not have is ignored.
  void ReplaceCardByIndex(int position, std::optional<Card> card);
  void RemoveGroupCard(const MBGroupCardLogic& group);
  void ApplyNewGroupCards(const MBGroupCardLogic& group);
  void ApplyNew3GroupCards(const MBGroupCardLogic& top, const MBGroupCardLogic& middle, const MBGroupCardLogic& bottom);
  void Clear() { positions_.clear(); }

  int GetNumOfGroupCards() const { return static_cast<int>(positions_.size()); }
  // The card's position, or -1.
  int SearchCard(Card card) const;
  // The known cards in order, for the searches and the tests of a whole hand.
  MBGroupCardLogic allCards() const;

  // Thirteen different known cards. Any other hand, such as a watcher's, is not sorted or judged, and must not be sent.
  bool isComplete() const;
  // Empty unless the hand is complete.
  MBGroupCardLogic chi(MBChi which) const;
  // Puts each chi in the order in which it is shown.
  void SapXepTruocSoBai();
  // Nothing unless the hand is complete.
  std::optional<MBHandKind> GetPlayerCardsKind() const;
  bool isMauBinh() const;

  bool RongCuon() const { return allCards().RongCuon(); }
  bool SanhRong() const { return allCards().SanhRong(); }
  bool BaThung() const;
  bool BaSanh() const;
  bool SauDoi() const;

  // Whether the suits allow three flushes, however the cards lie now.
  bool isHas3Thung() const;
  // The first `count` cards of a suit, or as many as there are.
  MBGroupCardLogic getCardSameSuite(int suit, int count) const;
  // 0 when the hand has no card of the suit.
  int getMaxCardIDSuite(int suit) const;

 private:
  std::vector<std::optional<Card>> positions_;
};

}  // namespace cardhall
