// Follows a game of Tien Len or Sam: checks what the server says, tells the view, and sends the player's moves.
#pragma once

#include "games/table/GameController.h"
#include "games/tienlen_sam/shedding/SheddingMessages.h"
#include "games/tienlen_sam/shedding/SheddingVariant.h"

namespace cardhall {

class SheddingView;

class SheddingController : public GameController {
 public:
  SheddingController(SheddingView& view, const SheddingVariant& variant);

  bool isPlaying() const override { return isPlaying_; }

  // Who is at the table.
  void joinRoomSuccess(const CmdReceiveJoinRoomSuccess& join);
  void tableInfoReconnect(const SheddingCmdReceiveTableInfoReconnect& snapshot);
  void notifyViewInfo(const SheddingCmdReceiveUpdateViewInfo& game);
  void updateMatch(const SheddingCmdReceiveUpdateMatch& match);
  void newUserJoin(const CmdReceiveNewUserJoin& join);
  void notifyUserExitRoom(const CmdReceiveUserExitRoom& exit);
  void updateOwnerRoom(const CmdReceiveUpdateOwnerRoom& owner);

  // A game, from start to end.
  void updateAutoStart(const CmdReceiveUpdateAutoStart& countdown);
  void notifyGameStart(const SheddingCmdReceiveNotifyGameStart& start);
  void notifyUpdateMyCard(const SheddingCmdReceiveUpdateMyCard& hand);
  void notifyDeterminePlayer();
  void notifySuddenWin(const SheddingCmdReceiveSuddenWin& win);
  void notifyChangeTurn(const SheddingCmdReceiveNotifyChangeTurn& turn);
  void playerPlayCard(const SheddingCmdReceivePlayCard& play);
  void playerPassTurn(const SheddingCmdReceivePassTurn& pass);
  void passInfo(const SheddingCmdReceivePassInfo& trick);
  void notifyUpdateFineMoney(const SheddingCmdReceiveFineMoney& fine);
  void notifyEndCard(const SheddingCmdReceiveEndCard& hand);
  void notifyGameResult(const SheddingCmdReceiveNotifyGameResult& result);
  void notifyGameEnd();

  // Sam's declaration.
  void processSamRequest(const SAMCmdReceiveSamRequest& request);
  void processSamDeclare(const SAMCmdReceiveSamDeclare& declaration);
  void processSamCanceled(const SAMCmdReceiveSamCancel& cancel);
  void processSamSuccess(const SAMCmdReceiveSamSuccess& success);
  void processSamFailed(const SAMCmdReceiveSamFailed& failure);

  // The start (GameView::askToStart), the throw and the pass each go once; see the .cpp for what lets them go again.
  void updateStartButton() override;
  void sendPlayCard(SheddingCards::View cards);
  void sendPassTurn();
  void sendDeterminePlayer();
  void sendSamDeclare();
  void sendSamCanceled();

 private:
  void sendViewInfo();
  void setTableMode(int wireMode);
  bool isStartOffered() const override;
  bool isAnyonePlaying() const { return !seating_.getChairs(SeatStatus::Playing).empty(); }
  void restoreCards(const std::vector<int>& chairs, const std::vector<int>& handSizes,
                    const std::vector<int>& lastPlay);
  void changeTurn(int chair, int seconds, bool isNewTrick);
  void sendMove(const CPacket& move);
  bool hasMoved() const;
  void releaseMove();
  // The server would not take the player's move: the turn is still theirs.
  void refuseMove();
  void offerDeclaration(int seconds);
  SheddingRank getShownRank(const SheddingCmdReceiveNotifyGameResult& result, int chair) const;
  // The ids that name a card, each once, and no more of them than a hand holds.
  SheddingCards::List checkCards(const std::vector<int>& ids) const;

  SheddingView& view_;
  SheddingVariant variant_;
  bool isPlaying_ = false;
  bool hasNoPenalty_ = false;
  // Otherwise everyone but the winner comes last.
  bool hasMiddlePlaces_ = false;
};

using TLMNController = SheddingController;
using SAMController = SheddingController;

}  // namespace cardhall
