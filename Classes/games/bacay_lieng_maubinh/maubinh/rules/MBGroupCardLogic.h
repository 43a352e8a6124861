// A group of Mau Binh cards: one chi (a row of three or five), or any part of a hand that is searched for combinations.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "games/bacay_lieng_maubinh/maubinh/rules/MBCardLogic.h"

namespace cardhall {

// Strongest first, numbered as the server and the pictures number them.
enum class MBChiKind {
  ThungPhaSanh = 0,    // Straight flush.
  TuQui = 1,           // Four of a kind.
  CuLu = 2,            // Full house.
  Thung = 3,           // Flush.
  Sanh = 4,            // Straight.
  XamChi = 5,          // Three of a kind.
  HaiDoiKhacNhau = 6,  // Two pairs.
  MotDoi = 7,          // One pair.
  HighCard = 8,
};

// No question changes the order of the cards, and no answer depends on it.
class MBGroupCardLogic {
 public:
  static constexpr int kHandSize = 13;
  static constexpr int kChiSize = 5;

  MBGroupCardLogic() = default;
  explicit MBGroupCardLogic(std::span<const Card> cards);

  std::span<const Card> cards() const { return {cards_.data(), size_}; }
  int GetNumOfCards() const { return static_cast<int>(size_); }
  bool searchCard(Card card) const;
  // A group holds no more than a hand; further cards are ignored, and so is an id that is no card.
  void AddCard(Card card);
  void AddCardByID(int id);
  void RemoveCard(Card card);

  // A chi of three is never a straight or a flush.
  MBChiKind GetGroupKind() const;
  // The numbers that order two chi of one kind, weightiest first. Straights have none: their top number decides.
  std::vector<int> keys() const;
  // The top card; in A-2-3-4-5 that is the five. -1 for an empty group.
  int GetMaxID() const;
  int GetMaxNumber() const;

  // The order in which a chi is shown: its combination first, higher cards before lower.
  void SapXepTruocSoBai2();
  void IncreaseSort();
  void DecreaseSort();

  // The tests behind the kinds; a group may pass several. `Thung` and `Sanh` ask it of all the cards, however many.
  bool ThungPhaSanh() const;
  bool TuQui() const;
  bool CuLu() const;
  bool Thung() const;
  bool Sanh() const;
  bool XamChi() const;
  bool HaiDoiKhacNhau() const;
  bool MotDoi() const;

  // Tests that only a whole hand can pass.
  bool RongCuon() const { return isWholeHand() && Thung(); }
  bool SanhRong() const { return isWholeHand() && Sanh(); }
  bool SauDoi() const;       // Six pairs; four of a kind counts as two.
  bool NamDoiThong() const;  // Five pairs of consecutive numbers.
  bool CungMau() const;      // All of one colour.
  bool MuoiHai() const;      // All but one of one colour.

  // Searches for the best combination of a kind. The answer is empty when there is none.
  MBGroupCardLogic getMaxCard() const;
  MBGroupCardLogic getPair() const;
  MBGroupCardLogic get2DoiKhacNhau() const;
  MBGroupCardLogic getXamChi() const;
  MBGroupCardLogic getSequence() const;
  MBGroupCardLogic getThung() const;
  MBGroupCardLogic getCulu() const;
  MBGroupCardLogic getFour() const;
  MBGroupCardLogic getCardsSameSuite(int suit) const;

  int getNumSuite(int suit) const { return getCardsSameSuite(suit).GetNumOfCards(); }
  bool isHasPair() const { return getPair().size_ > 0; }
  bool is2DoiKhacNhau() const { return get2DoiKhacNhau().size_ > 0; }
  bool isHasXamChi() const { return XamChi(); }
  bool isHasSequence() const { return getSequence().size_ > 0; }
  bool isHasThung() const { return getThung().size_ > 0; }
  bool isHasCulu() const { return getCulu().size_ > 0; }

 private:
  std::span<Card> ownCards() { return {cards_.data(), size_}; }
  bool isWholeHand() const { return size_ == kHandSize; }
  int countOfRarerColor() const;
  void addFrom(const MBGroupCardLogic& source, int number, int count);

  std::array<Card, kHandSize> cards_{};
  std::size_t size_ = 0;
};

}  // namespace cardhall
