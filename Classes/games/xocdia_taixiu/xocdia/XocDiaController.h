// The state of a Xoc Dia table: nine chairs, its settings, and the dealer if it has one.
#pragma once

#include "games/table/betting/BettingController.h"
#include "games/xocdia_taixiu/xocdia/XocDiaMessages.h"

namespace cardhall {

class XocDiaGameView;

class XocDiaController : public BettingController {
 public:
  explicit XocDiaController(XocDiaGameView& view);

  const st_XocDiaRoomInfo& getRoomInfo() const { return info_; }
  bool isDealer() const { return seating_.isOwn(info_.dealerChair); }
  bool isHost() const { return isDealer() && !isViewer(); }

  void joinRoomSuccess(const CmdReceiveJoinRoomSuccess& join) override;
  void infoTableReconnect(const XocDiaCmdRInfoTableReconnect& table);
  void receiveViewInfo(const XocDiaCmdRRequestViewInfo& game);
  void setRoomInfo(const XocDiaReceiveRoomInfo& room);
  void userExitRoom(const CmdReceiveUserExitRoom& exit) override;
  void updatePlayerData(const XocDiaReceiveUpdatePlayerData& player);

  void notiRegisterSuccess();
  void notiUnregisterSuccess();
  void notiRegisterFail(const XocDiaReceiveRegisterFail& refusal);

  void startGame(const XocDiaReceiveGameStart& start);
  void notiPlayerBet(const XocDiaReceiveBet& bet);
  void notiBetFail(const XocDiaReceiveBetFail& refusal);
  void notiPlayerReBet(const XocDiaReceiveReBet& reBet);
  void notiBanCaiStart(const XocDiaReceiveBanCaiStart& selling);
  void notiBanCua(const XocDiaReceiveBanCua& sale);
  void notiCaiCan();
  void notiTraTienTaiCua(const XocDiaReceiveTraLaiTienTaiCua& refund);
  void notiGameResult(const XocDiaNotifyGameResult& result);

  void sendRegisterHost();
  void sendUnregisterHost();
  void sendBet(XocDiaDoor door, int chip);
  void sendReBet();
  void sendBanCua(XocDiaDoor door);
  void sendCaiCan();

  // For trying the table out by hand; no control calls it. Seats the next made-up player, and once all are seated has
  // one of the table say something.
  void nextStep();

 private:
  // Games start by themselves.
  bool mayStart() const override { return false; }

  void setDealer(bool hasDealer, int chair);
  // The player's requests go once, until the server answers them or the table moves on; the view greys their
  // controls meanwhile.
  void ask(const CPacket& request);
  void hear(std::initializer_list<XocDiaCommand> commands);

  XocDiaGameView& view_;
  st_XocDiaRoomInfo info_;
  std::vector<CmdReceiveNewUserJoin> testJoins_;
  std::size_t testStep_ = 0;
};

}  // namespace cardhall
