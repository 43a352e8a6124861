// The table of Chan: a seat area for each player, the draw pile in the middle and the opening animation over them.
#pragma once

#include "games/phom_chan/chan/ChanControllers.h"
#include "games/phom_chan/chan/view/ChanPlayerArea.h"
#include "games/table/GameView.h"

namespace cardhall {

class Button;
class ChanCardPool;
class ChiaBaiEffect;

// A notice about a chair without a seat area changes nothing.
class ChanView : public GameView {
 public:
  ChanView();
  ~ChanView() override;

  ChanControllers& getController() override { return controller_; }
  ChanCardPool& getPile() const { return *pile_; }
  ChiaBaiEffect& getDealing() const { return *dealing_; }

  // The table state that the seats share: the card last thrown or drawn, and whose timer runs.
  ChanCard getLastCard() const { return lastCard_; }
  void setLastCard(ChanCard card) { lastCard_ = card; }
  int getTurnChair() const { return turnChair_; }

  Ref<ChanPlayerArea> getArea(int chair) const { return getSeat<ChanPlayerArea>(chair); }
  // Null while the player has no seat.
  Ref<MyPlayerArea> getOwnArea() const;
  // 0 bottom, 1 left, 2 top, 3 right; kNoSeat for no chair.
  int getLocation(int chair);

  // Shows the start button between games to an owner who sits at the table (not one who watches) once `fewestSeats`
  // chairs have seats, and hides it from everyone else. A seat that arrives or a game's end asks for one seat (the
  // owner's own); the owner's mark, on joining or passed on, asks for two, and with fewer leaves the button as it is.
  // While a start is out the button stays hidden.
  void checkShowButtonStart(int fewestSeats = 1);
  void gameStart(int seconds);
  // The piles are gathered: the first dealer's timer runs.
  void showCountDownWaitBocCai();
  void sendBocCai();
  // The server refused the first dealer's draw.
  void offerBocCaiAgain();
  void notifyBocCai(ChanCard card, int firstPlayer);
  void changeTurn(int chair, int seconds, bool mayDraw, bool mayChiu);
  void notifyThrowCard(int thrower, int receiver, ChanCard card, int foul);
  void notifyGetCard(int from, int taker, ChanCard taken, ChanCard own, int seconds, int foul);
  void notifyBocLoc(int chair, ChanCard card, int seconds);
  void notifyU(int chair, int seconds);
  void notifyHoa();
  void endGame();
  void notifyUpdateMyCard(const std::vector<ChanCard>& cards);

  // The player's moves.
  void throwCard(ChanCard card) { controller_.sendThrowCard(card); }
  void getCard(ChanCard card) { controller_.sendGetCard(card); }
  void duoi() { controller_.sendDuoi(); }
  void chiu() { controller_.sendChiu(); }
  // A U is the server's to find.
  void u() {}
  void bocLoc() { controller_.sendBocLoc(); }
  // The replay button: deals again from the top, once there is a first dealer.
  void onChiaBai();

 private:
  Ref<SeatView> createSeat(const st_PlayerFull& player, int position) override;
  void onStartButtonClick() override;

  void startTimer(int chair, int seconds);
  void stopTimer(int chair);
  void showFoul(int chair, int foul);
  void countDown();
  // A play starts from where the plays before it end.
  void landFlights();

  ChanControllers controller_;
  Ref<ChanCardPool> pile_;
  Ref<ChiaBaiEffect> dealing_;
  Ref<Button> replay_;
  ChanCard lastCard_;
  int turnChair_ = kNoSeat;
  int secondsLeft_ = 0;
  bool isStartShown_ = false;
};

}  // namespace cardhall
