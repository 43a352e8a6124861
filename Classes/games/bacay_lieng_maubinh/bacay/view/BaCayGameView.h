// The Ba Cay table: six seats around the side pot, and the controls of each phase of a game.
#pragma once

#include "games/bacay_lieng_maubinh/bacay/BaCayController.h"
#include "games/bacay_lieng_maubinh/bacay/view/BaCayDeck.h"
#include "games/table/betting/BettingView.h"

namespace cardhall {

class BaCayBetRuler;
class BaCayShowCardLayer;
class NumberLabelUtil;

// Every operation passes over a chair that has no seat.
class BaCayGameView : public BettingView {
 public:
  // A contender's card in the contest for the dealer's place.
  struct Draw {
    int chair;
    MaybeCard card;
  };

  BaCayGameView();

  BaCayController& getController() override { return controller_; }
  Ref<BaCayDeck> getPlayerByChair(int chair) const { return getSeat<BaCayDeck>(chair); }

  // The course of a game.

  void showStt(std::optional<GameState> state) override;
  void resetTableStt() override;
  void showTitle(BaCayPhase phase);
  // Runs the ring of the dealer's seat.
  void setTime(int seconds);
  // Marks that seat and no other: at once, or when the mark has travelled there.
  void setDealer(int chair);
  void moveDealer(int from, int to);
  void thiChuong(const std::vector<Draw>& draws);
  void startGame();
  void receiveCard(const std::vector<MaybeCard>& cards, int seconds);
  void showNanBai(const std::vector<MaybeCard>& cards);
  void setReady(int chair, bool isReady) override;
  void endGame() override;
  void clearTable();
  void reloadAllPlayer();
  // For when the server describes the whole table afresh.
  void cancelDelayedSteps();

  // No phase of the game uses these five.
  void onBetButtonClick();
  void onTestBtnClicked();
  void showSTTFirst();
  void showCountdown(int seconds);
  void notiEndCards(const std::vector<MaybeCard>& cards, int chair);

  // Stakes; see BaCayGameViewMoney.cpp.

  void updateRoomInfo();
  void updateBetRuler();
  void betStart(int seconds);
  // Puts the ruler away for the buttons of the pot and the side bets.
  void showChickenBtn(bool mayJoinPot, bool maySideBet);
  void notiPlayerJoinChicken(int chair, Gold pot);
  void setPot(Gold pot);
  // The level buttons of everyone with whom the player can have a side bet.
  void showBetExtra(bool isShown, bool dimsTable);
  bool openSideBetsIfAffordable();
  // The confirm and the pot button look disabled while their request waits for its answer.
  void updateStakeButtons();

  // Results. The pot and the side bets are announced a few seconds after the hands.

  void gameResult(const BaCayHandResult& dealer, BaCayDealerMark mark, const std::vector<BaCayHandResult>& players);
  void announcePotWin(int chair, const BaCayPotWin& win);
  void announceSideBets(const BaCaySideBetPayouts& payouts);
  void cancelAnnouncements();

 private:
  static constexpr int kPotEntryTag = 1;

  Ref<SeatView> createSeat(const st_PlayerFull& player, int position) override;
  Ref<BaCayDeck> getOwnSeat() const { return getPlayerByChair(controller_.getSeating().getOwnChair()); }
  void showTitleFor(BaCayPhase phase, float seconds);
  void showDeckFor(float seconds);
  void hideControls();
  void placeCountdownBesideStart();

  void addBettingControls();
  void addPot();
  void offerPot(bool isOffered);
  void onChickenBtnClicked();
  void onBetExtraBtnClicked();
  void showTooLittleGold();
  Vec2 getPotChipsPosition() const;
  void animWinChicken(int chair, const BaCayPotWin& win);
  void betExtraResult(const BaCaySideBetPayouts& payouts);

  BaCayController controller_{*this};

  Ref<Sprite> deck_;
  Ref<Sprite> title_;
  Ref<Sprite> travellingMark_;
  Ref<BaCayShowCardLayer> peekLayer_;
  Ref<BaCayBetRuler> ruler_;
  Ref<Node> sideBetLayer_;
  Ref<Node> sideBetBackdrop_;
  Ref<Button> sideBetButton_;
  Ref<Node> potPanel_;
  Ref<NumberLabelUtil> potLabel_;
  Ref<Button> potButton_;
  // Whether the phase offers the player the pot, whatever its request is waiting for.
  bool isPotOffered_ = false;
};

}  // namespace cardhall
