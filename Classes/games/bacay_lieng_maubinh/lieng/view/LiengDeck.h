// One chair of the Lieng table: its seat widget, its three cards, what it has bet, its move and its result.
#pragma once

#include "games/bacay_lieng_maubinh/lieng/LiengTable.h"
#include "games/table/SeatView.h"

namespace cardhall {

class NumberLabelUtil;
class Sprite;

struct LiengCard {
  static constexpr DeckStyle kStyle{.lowestRank = 1,
                                    .suits = deck::kDiamondsHigh,
                                    .back = deck::kLargeBack,
                                    .size = deck::kLargeCard,
                                    .highlight = color::kYellow};
  // As the cards lie on the seats: the player's own are larger.
  static constexpr float kOwnScale = 1.05F;
  static constexpr float kOtherScale = 0.75F;

  // Face down, anchored at its lower left corner.
  static Ref<CardSprite> create(MaybeCard card);
};

class LiengDeck : public SeatView {
 public:
  // `position` is its place on screen, where it puts itself; 0 is the player's own.
  LiengDeck(const st_PlayerFull& player, int position, bool isOwn);

  int getLoc() const { return position_; }
  bool isOwn() const { return isOwn_; }
  const Sprite& getFrame() const { return *frame_; }

  // Takes the cards away, and the move, the result and the bet.
  void reload();
  void setViewer(bool isViewer) override;

  // Cards. Points are in the world.

  // Where the card with that index lies, in the seat's space.
  Vec2 getLocationByIndex(int index) const;
  // At the next place, as it lies there. Null once the hand is full.
  Ref<CardSprite> addCard(MaybeCard card);
  const std::vector<Ref<CardSprite>>& getCards() const { return cards_; }
  // Turns the player's own cards face down, as a fold does.
  void upAllCard();
  // The player's own cards turn face up once all three have arrived.
  void onCardDealEnd();
  // Turns up the cards of a showdown in place of those that lie here. Does nothing where no cards lie.
  void notiEndCards(const std::vector<MaybeCard>& cards);

  // What it has bet in this game.
  void onSetVisibleBet(bool isVisible);
  void addBetInfo(Gold amount, bool isAnimated);
  void setBetInfo(Gold amount, bool isAnimated);
  Gold getBet() const;

  // Fold and call have a word of their own; any other move takes the word away.
  void setPlayerState(LiengAction action);
  void showResult(const LiengSeatResult& result);
  void setWinLostSprite(bool isWinner, bool isAnimated);
  // Hides the hand's picture and the result.
  void notiEndGame();

 private:
  Vec2 getCardStart() const;

  int position_;
  bool isOwn_;
  Ref<Sprite> frame_;
  std::vector<Ref<CardSprite>> cards_;
  Ref<Sprite> holdPicture_;
  Ref<Sprite> statePicture_;
  Ref<Sprite> resultPlate_;
  Ref<Sprite> resultWord_;
  Ref<Sprite> betBox_;
  Ref<NumberLabelUtil> betLabel_;
  Ref<Node> watchingMark_;
};

// One class serves the player's own chair and the others: it is told which it is.
using LiengOwnerDeck = LiengDeck;
using LiengOppDeck = LiengDeck;

}  // namespace cardhall
