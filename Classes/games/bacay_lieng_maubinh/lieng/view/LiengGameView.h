// The Lieng table: six seats around the pot, and the four buttons of the player's turn.
#pragma once

#include "games/bacay_lieng_maubinh/lieng/LiengController.h"
#include "games/bacay_lieng_maubinh/lieng/view/LiengDeck.h"
#include "games/table/betting/BettingView.h"
#include "ui/table/CountDownEffect.h"

namespace cardhall {

class Button;
class LiengToPopup;
class NumberLabelUtil;

// Every operation passes over a chair that has no seat.
class LiengGameView : public BettingView {
 public:
  LiengGameView();

  LiengController& getController() override { return controller_; }
  Ref<LiengDeck> getPlayerByChair(int chair) const { return getSeat<LiengDeck>(chair); }
  Gold getPot() const { return pot_; }

  void updateBtnStart() override;
  void showStt(std::optional<GameState> state) override;
  // Takes away everything of a game: cards, bets, the pot and the buttons.
  void clearTable();

  // A game, in its order.
  void startGame(Gold ante, const std::vector<MaybeCard>& ownCards);
  void setChangeTurn(int chair, int seconds, const std::array<bool, kLiengButtonCount>& buttons);
  void playerAction(int chair, LiengAction action, Gold amount);
  void notiEndCards(int chair, const std::vector<MaybeCard>& cards);
  void notiEndGame();
  void showResult(int chair, const LiengSeatResult& result);
  void summary(const std::vector<Gold>& money);
  void endGame() override;

  // A game under way, as a returning player or a watcher is shown it.
  void restoreGame(const std::vector<LiengSeatSnapshot>& seats, Gold pot, bool isOver);
  // `winner` is there once the game is over.
  void showWatchedGame(const std::vector<LiengSeatSnapshot>& seats, Gold pot, std::optional<int> winner);

  // The buttons of the player's turn.
  void showControl(const std::array<bool, kLiengButtonCount>& buttons);
  void hideControl();
  // Those offered are enabled unless a move is waiting for its echo.
  void updateControl();

 private:
  Ref<SeatView> createSeat(const st_PlayerFull& player, int position) override;
  std::vector<Ref<LiengDeck>> getPlayingSeats();
  void addButtons();
  void showStartButton(bool isShown);
  void openRaise();
  void setPot(Gold pot, bool isAnimated);
  Vec2 getPotTarget() const;
  void flyChips(const LiengDeck& seat, bool toPot) const;
  void layCards(LiengDeck& seat, const std::vector<MaybeCard>& cards);
  void dealCard(LiengDeck& seat, MaybeCard card, int round);

  LiengController controller_{*this};
  Gold pot_ = 0;

  Ref<Sprite> potSprite_;
  Ref<NumberLabelUtil> potLabel_;
  Ref<Sprite> deck_;
  // In place of the shared one, which stays hidden here.
  Ref<Button> start_;
  std::array<Ref<Button>, kLiengButtonCount> buttons_;
  std::array<bool, kLiengButtonCount> offered_{};
  Ref<LiengToPopup> raisePopup_;
};

using LiengBonusNum = BonusNum;
// Made with the look kLiengCountDown.
using LiengCountDownEffect = CountDownEffect;

}  // namespace cardhall
