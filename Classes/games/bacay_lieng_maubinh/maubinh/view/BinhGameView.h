// The Mau Binh table: four seats with thirteen cards each, the arranging buttons and the course of the comparison.
#pragma once

#include "games/bacay_lieng_maubinh/maubinh/BinhController.h"
#include "games/bacay_lieng_maubinh/maubinh/view/BinhDeck.h"
#include "games/table/betting/BettingView.h"

namespace cardhall {

class BinhChiBoard;
class Button;

// An operation on a chair that has no seat does nothing.
class BinhGameView : public BettingView {
 public:
  BinhGameView();

  BinhController& getController() override { return controller_; }
  // In the order on screen; empty for a watcher.
  MBPlayerCardLogic getOwnHand();

  // Takes away whatever a game has put on the table, apart from the seats.
  void clearTable();
  void setUserView(int chair);
  void showCountdown(int seconds);
  void autoStartGame(int seconds) override;

  void startGame(int seconds, const std::vector<MaybeCard>& ownCards);
  // While the player's declaration is on its way the hand stays as it was sent, and the buttons that would change it
  // or send again wait for the answer.
  void holdWhileAwaited();
  void setReady(int chair, bool isReady) override;
  // The arranging is over.
  void notiEndGame();

  // These three show a hand as it is, without animation.
  void dealCard(const std::vector<MaybeCard>& cards, int chair);
  void openChiIdx(int chair, MBChi chi);
  void updateMaubinh(int chair, MBHandKind kind);

  void compareBai(bool isAboutSpecialHands);
  void showChiIdx(MBChi chi);
  // A meets each of the others in turn. `amount` is B's, and `result` A's: 1, 0 or -1.
  void compareChi(MBChi chi, Gold amount, int result, int chairA, int chairB);
  void removeAllCompareChiEffect();
  // `amounts` is what each chair pays to `chair`.
  void xapChi(int chair, const std::vector<Gold>& amounts);

  void summary();
  void settle(int chair, Gold amount, Gold amountAfterFee);
  void endGame() override;

  // For trying the table out by hand; nothing calls them. A button that does nothing, and the whole deck face up.
  void initBtnTest();
  void testCard();

 private:
  Ref<SeatView> createSeat(const st_PlayerFull& player, int position) override;
  Ref<BinhDeck> createOwnSeat(const st_PlayerFull& player);
  std::vector<Ref<BinhDeck>> getPlayingSeats();
  // Those of them whose hand is neither special nor fouled.
  std::vector<Ref<BinhDeck>> getComparingSeats();

  void addButtons();
  void updateBtnReady(bool isReady);
  void hideControl();
  void btnSwapOnClick();
  void onOwnCardsDealt();
  void showSTTFirst();

  BinhController controller_{*this};
  Ref<Button> readyButton_;
  Ref<Button> unreadyButton_;
  Ref<Button> swapButton_;
  Ref<BinhChiBoard> chiBoard_;
  // Of the chi that is being compared.
  int comparisonCount_ = 0;
  Gold comparisonTotal_ = 0;
};

}  // namespace cardhall
