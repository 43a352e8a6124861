// The table of Phom: four seats around the draw pile, each with its discard row and its shown melds. Its layout,
// seating and lifecycle are in TalaView.cpp; the deal, the turns and the play displays in TalaPlay.cpp.
#pragma once

#include "core/BackgroundController.h"
#include "games/phom_chan/phom/TalaController.h"
#include "games/table/GameView.h"

namespace cardhall {

class CardPool;
class Deck;
class OwnerDeck;
class PhomShow;
class ThrowCards;

// Where a chair is drawn: 0 at the bottom, then left, top and right.
namespace tala_position {
inline constexpr int kBottom = 0, kLeft = 1, kTop = 2, kRight = 3;
}

// An operation on a chair where nobody sits does nothing.
class TalaView : public GameView, public BackgroundControllerDelegate {
 public:
  static constexpr std::string_view kCountDownLabel = "count_down";
  static constexpr std::string_view kWaitingLabel = "xin_doi";
  static constexpr std::string_view kWaitNewGameLabel = "van_moi";
  static constexpr std::string_view kWatchingLabel = "xem";

  TalaView();
  ~TalaView() override;

  TalaController& getController() override { return controller_; }
  CardPool& getCardPool() const { return *pool_; }
  Ref<Deck> getDeck(int chair) const;
  Ref<OwnerDeck> getOwnDeck() const;
  // The screen position of a chair: the table turns around the player, unless the player only watches a game.
  int getLocation(int chair) const;
  // The next chair in turn, from the turn chair downwards, that plays; kNoSeat when none does.
  int getNextTurn() const;
  int getTurnChair() const { return turnChair_; }

  // Seating and the labels.
  void setGameStart(bool isStarted);
  void autoStart(int seconds);
  void updateStartButton(bool isEnabled);
  void showCountDownLabel(bool isShown);
  void showWaitingLabel(bool isShown);
  void showWaitNewgameLabel(bool isShown);
  void showWatchingLabel(bool isShown);
  // Links each playing chair to the discard row it may eat from, and shows the pile.
  void setUpSit();
  void gameStart();
  void gameEnd();
  void setDrawPileCount(int count);

  // The game. These and the player's moves below are in TalaPlay.cpp.
  void dealCard(const std::vector<Card>& ownCards, int firstChair);
  void changeTurn(int chair, int seconds, bool isDrawPhase);
  void getCard(int source, int taker, int movingChair, MaybeCard card, bool isAnChot);
  void updateMoney(int chair, Gold amount);
  void goldTransferEffect(Gold amount, int from, int to);
  void throwCard(int chair, Card card);
  void showMom(int chair);
  void showTai(int chair);
  void requestShowPhom(int chair, int seconds, bool hasNoMeld);
  void setFullHandCard(int chair, const std::vector<MaybeCard>& cards, const std::vector<bool>& isLeftOut);
  void showPhom(int chair, const std::vector<Card>& cards);
  void spendCard(int chair, Card card, int targetChair, Card targetFirstCard);
  void requestSpendCard(int chair, int seconds);
  void showU(int winner, bool isPerfect, int denChair);
  void showGameResult(const std::vector<int>& ranks, const std::vector<bool>& hasNoMeld);
  void setPlayerCardDeck(const std::vector<Card>& cards);
  void pushViewInfo(int chair, const TalaRestoredCards& cards);

  // The player's moves, from the seat areas, the pile and the rows.
  void sendGetCard();
  void sendEatCard();
  // After the server has refused one of them, what the turn offers is offered again.
  void offerOwnTurnAgain();
  // The server has taken the player's show.
  void endOwnShow();
  // Whether the card may be laid off: some shown meld takes it, and it is not on its way to one already.
  bool checkSpendCard(Card card) const;
  // Lays it off on the first meld that takes it.
  bool sendSpendCard(Card card);
  // Marks what the player's hand can lay off (TalaSpendAble). The meld it goes to is found when it is sent.
  void showSpendCard();

  // An arrow that bobs over a chair's seat a few times.
  void showArrowForPlayer(int chair);

  void onQuitButtonClick() override;
  void onGameResume() override;
  void onGamePause() override {}

 private:
  Ref<SeatView> createSeat(const st_PlayerFull& player, int position) override;
  void onStartButtonClick() override;
  // The chair whose effects show at this position.
  int effectPosition(int chair) const;
  void darkenRows(bool isDark);
  // On the player's own turn to draw: the pile, and the last discard before when it makes a meld.
  void offerTake(Deck& own);
  // A card has been taken, or asked for: neither the pile nor a discard takes another tap this turn.
  void withdrawTake();
  void relayoutSeats();
  // After a perfect U, the first card of the chair's hand goes onto its own meld that takes it.
  void layOffFirstCard(const Ref<Deck>& deck);
  std::vector<Ref<Deck>> getDecks() const;

  TalaController controller_;
  Ref<CardPool> pool_;
  int turnChair_ = 0;
};

}  // namespace cardhall
