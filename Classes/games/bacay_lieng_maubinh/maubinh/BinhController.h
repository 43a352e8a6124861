// The state of a Mau Binh table, where each player arranges thirteen cards into three rows ("chi") to be compared.
#pragma once

#include "games/bacay_lieng_maubinh/maubinh/MBMessages.h"
#include "games/table/betting/BettingController.h"

namespace cardhall {

class BinhGameView;

// The state is Playing while the player arranges, and Revealing once the arrangement is declared or closed.
class BinhController : public BettingController {
 public:
  explicit BinhController(BinhGameView& view);

  void joinRoomSuccess(const CmdReceiveJoinRoomSuccess& join) override;
  void receiveViewInfo(const MBCmdRViewInfo& info);
  void infoTableReconnect(const MBCmdRInfoTableReconnect& snapshot);

  void startGame(const MBCmdRStartGame& start);
  void ready(const MBCmdRReady& notice) { declared(notice, MBCommand::Ready, true); }
  void unready(const MBCmdRUnReady& notice) { declared(notice, MBCommand::UnReady, false); }
  // Time is up.
  void requestSendCards();
  void notiEndCards(const MBCmdREndCards& hand);

  void sobai(const MBCmdRSoBai& announcement);
  void showChiIndex(const MBCmdRShowChiIndex& index);
  void compareChi(const MBCmdRCompareChi& comparison);
  void xapbai(const MBCmdRXapBai& scoop);
  void sumary(const MBCmdRSummary& summary);

  // Declares the arrangement on screen, or takes that back; each once, until the server has answered.
  void requestReady(bool isReady);

  // For trying the table out by hand; no control calls it. Deals a made-up hand to all four chairs.
  void testStartGame();

 private:
  void restoreGame(const MBProgress& game, const std::vector<int>& chairs);
  // A chair's declaration, or its taking back, as the server tells it; or the server's refusal of the player's own.
  void declared(const MBCmdRReady& notice, MBCommand command, bool isReady);

  BinhGameView& view_;
};

}  // namespace cardhall
