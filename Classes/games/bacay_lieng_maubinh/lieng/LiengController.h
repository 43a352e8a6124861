// The state of a Lieng table, where each of up to six players bets on three cards: fold, call or raise.
#pragma once

#include "games/bacay_lieng_maubinh/lieng/LiengTable.h"
#include "games/table/betting/BettingController.h"

namespace cardhall {

class LiengGameView;

// The server deals, decides every amount and ranks the hands; this only keeps the table and passes it on.
class LiengController : public BettingController {
 public:
  explicit LiengController(LiengGameView& view);

  // The player's moves. A raise is a stop of the slider, 0..3, or kLiengRaiseTwenty. One move goes out, until its echo
  // or the next turn.
  void sendFold();
  void sendCall();
  void sendRaise(int stop);

  void joinRoomSuccess(const CmdReceiveJoinRoomSuccess& join) override;
  void infoTableReconnect(const LiengCmdRInfoTableReconnect& table);
  void receiveViewInfo(const LiengCmdRViewInfo& table);
  void updateLiengAutoStart(const LiengCmdRUpdateAutoStart& countdown);

  void startGame(const LiengCmdRStartGame& start);
  void requestSendCards();
  void changeTurn(const LiengCmdRChangeTurn& turn);
  void playerAction(const LiengCmdRPlayerAction& action);
  void notiEndCards(const LiengCmdREndCards& hands);
  void resultPoint(const LiengCmdResultPoint& results);
  void sumary(const LiengCmdRSummary& summary);

 private:
  bool mayStart() const override { return seating_.isOwn(starter_); }
  std::vector<LiengSeatSnapshot> toSnapshots(const std::vector<LiengHand>& hands, const std::vector<int>& actions,
                                             const std::vector<Gold>& bets) const;

  LiengGameView& view_;
  // The one whom the latest countdown lets start at once.
  int starter_ = kNoSeat;
  LiengAction ownLastAction_ = LiengAction::None;
};

}  // namespace cardhall
