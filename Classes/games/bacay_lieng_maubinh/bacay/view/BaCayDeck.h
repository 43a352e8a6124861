// One chair of the Ba Cay table: its cards, its bet, its marks and its results.
#pragma once

#include "games/bacay_lieng_maubinh/bacay/view/BaCaySideBetMenu.h"
#include "games/table/CardSprite.h"
#include "games/table/SeatView.h"

namespace cardhall {

class BaCayDeck : public SeatView {
 public:
  // `position` is its place on screen, where it puts itself.
  BaCayDeck(const st_PlayerFull& player, int position, bool isOwn);
  // Takes the side bet's buttons along, wherever the table has put them.
  ~BaCayDeck() override;

  // Removes the cards, the marks and the side bet.
  void reload();
  void setViewer(bool isViewer) override;

  // Cards. Points are in the table's space.

  // Flies to the next of the three places, and turns up there if it is known.
  void dealCard(MaybeCard card, Vec2 from, float wait);
  // In place of those that lie here, face down.
  void layCards(const std::vector<MaybeCard>& cards);
  void setCardValue(const std::vector<MaybeCard>& cards);
  void showCard();
  void hideCards();
  // Their ids.
  std::vector<int> getnCards() const;
  // Three of a kind.
  bool isSap() const;
  // The player's own cards grow a little once they are ready.
  void onReady(bool isReady);

  // Marks and stakes.

  void setIsDealer(bool isDealer);
  Vec2 getDealerIconPos() const;
  void joinChicken() { potMark_->setVisible(true); }
  void showBet(Gold amount);
  void payStake(Gold amount);
  // On top of the latest bet.
  bool canAfford(Gold stake) const { return getProfile().getChip() >= bet_ + stake; }
  BaCaySideBetMenu& getSideBet() const { return *sideBet_; }
  // Moves the side bet's buttons to a layer that lies over the table.
  void showSideBetOn(Node& layer);

  // Results; see BaCayDeckResults.cpp.

  void collect(const BaCayPayout& payout);
  void showEndGame(const BaCayHandResult& result);
  void showEndGameChuong(const BaCayHandResult& result, BaCayDealerMark mark);
  void chickenWin(const BaCayPayout& payout);
  // Of this chair's side bet with the player, whose seat's middle is `ownCenter`.
  void showBetExtraResult(const BaCayPayout& payout, Vec2 ownCenter);

 private:
  bool isOnRight() const { return position_ > 2; }
  Vec2 fromTable(Vec2 point) const { return getTransformToParent().inverse().apply(point); }
  Vec2 getLocationByIndex(int index) const;
  // Null when the hand is full.
  Ref<CardSprite> addCard(MaybeCard card);
  void removeCards();

  void showPoints(const BaCayHandResult& result);
  void showBanner(std::string_view plate, std::string_view word, int z);
  // In place of the last with that tag.
  void showFor(float seconds, const Ref<Node>& node, int z, int tag);
  void removeResults();

  int position_;
  bool isOwn_;
  Gold bet_ = 0;
  std::vector<Ref<CardSprite>> cards_;
  Ref<Node> dealerMark_;
  Ref<Node> potMark_;
  Ref<Node> watchingMark_;
  Ref<Node> betFrame_;
  Ref<Label> betLabel_;
  Ref<BaCaySideBetMenu> sideBet_;
};

// One class serves the player's own chair and the others: it is told which it is.
using BaCayOwnerDeck = BaCayDeck;
using BaCayOppDeck = BaCayDeck;

}  // namespace cardhall
