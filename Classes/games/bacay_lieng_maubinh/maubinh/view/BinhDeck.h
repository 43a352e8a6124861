// A seat at the Mau Binh table: the seat widget in a frame, thirteen cards, and the marks of the comparison.
#pragma once

#include "games/bacay_lieng_maubinh/maubinh/rules/MBPlayerCardLogic.h"
#include "games/table/CardSprite.h"
#include "games/table/SeatView.h"

namespace cardhall {

inline constexpr DeckStyle kMBDeck{.lowestRank = 2,
                                   .suits = deck::kHeartsHigh,
                                   .back = deck::kLargeBack,
                                   .size = deck::kLargeCard,
                                   .highlight = color::kYellow};

// By position on screen.
enum class MBLocation { Own, Left, Top, Right };

// It holds thirteen cards or none: a list that is too long is cut, and one that is too short is filled with backs.
class BinhDeck : public SeatView {
 public:
  MBLocation getLoc() const { return location_; }
  const Sprite& getFrame() const { return *frame_; }
  // In arranged order, from the top row down.
  const std::vector<Ref<CardSprite>>& getCards() const { return cards_; }
  bool hasCards() const { return !cards_.empty(); }
  MBPlayerCardLogic getHand() const;
  // A special or fouled hand takes no part in the comparison.
  bool isSpecial() const { return isSpecial_; }
  // Where the card of a position lies at rest.
  virtual Vec2 getLocationByIndex(int position) const = 0;

  void setViewer(bool isViewer) override;

  // The cards fly in from that point of the table.
  void deal(const std::vector<MaybeCard>& cards, Vec2 pile);
  // The cards appear in place, sorted. Only the player's own lie face up.
  void setCards(const std::vector<MaybeCard>& cards);
  // Takes the cards and every mark away.
  virtual void reload();
  virtual void onReady(bool isReady) = 0;
  // The arranging is over.
  virtual void notiEndGame() = 0;

  // Shows the hand if it is one of those announced.
  virtual void compareBai(bool isAboutSpecialHands) = 0;
  void showCompareBinh(MBHandKind kind);
  void shadowAllCards();
  void turnUpChi(MBChi chi);
  // Spreads a chi out, turns it over and names it.
  void openChi(MBChi chi);
  void showChiMoney(MBChi chi, Gold amount);
  // How it fared against the player: 1, 0 or -1.
  void showChiOutcome(int result);
  void closeChi(MBChi chi);
  // Every card face up in its place, and no marks.
  void showFinalLayout();

 protected:
  struct Slot {
    int column;
    int row;  // From the bottom.
  };

  static constexpr int kHandSize = MBGroupCardLogic::kHandSize;
  static constexpr float kMoveTime = 0.25F;
  static constexpr int kCardZ = 110;
  static constexpr int kBadgeZ = 300;

  BinhDeck(const st_PlayerFull& player, MBLocation location, Size size, std::string_view framePicture);

  static Slot slotOf(int position);
  // Where the card of a position lies while its chi is compared.
  virtual Vec2 getCardLocationOpenChi(int position) const = 0;
  virtual void onCardDealEnd() = 0;
  // Keeps onCardDealEnd() from coming, for when the game has overtaken the deal.
  void cancelDealEnd();

  float getRestingScale() const;
  // Puts each chi in the order in which it is shown. No card moves on screen.
  void sortCard();
  void openAllCards();
  // Each replaces the card's last one.
  static void moveCard(Node& card, Vec2 destination);
  static void scaleCard(Node& card, float scale);
  static void putCard(Node& card, Vec2 destination);

  Ref<Sprite> frame_;
  std::vector<Ref<CardSprite>> cards_;

 private:
  void createCards(std::vector<MaybeCard> cards);
  void layOutCards();
  void setCardDarkByChiIndex(MBChi chi);
  std::vector<int> positionsOf(MBChi chi) const;
  Vec2 getMarkOrigin(MBChi chi) const;
  void showChiKind(MBChi chi);
  void addMark(const Ref<Node>& mark, int z, int tag, float wait);
  void hideEffectCompareChi();

  MBLocation location_;
  bool isSpecial_ = false;
};

// Made with the style kMBDeck.
using MBCard = CardSprite;

}  // namespace cardhall
