/*
 * Carries the server's records into the seating and on to the view, and the player's requests out
 * as packets. Changes to a chair are written to the seating before the view is told to reload,
 * because the view reads them back from there. Requests go by send(), which may repeat, or by
 * sendOnce(), which notes the command in awaited_ and holds back the next one until the note is
 * erased. Both ask maySend() first.
 */
#include "games/table/GameController.h"

#include <algorithm>

#include "com/security/network/SocketEV.h"
#include "core/host/ModelLocator.h"
#include "core/model/RoomVO.h"
#include "games/table/GameView.h"

namespace cardhall {

void GameController::receiveMessage(const CmdReceiveChatMessage& message) {
  if (!message.text.empty()) gameView_.showChat(message.seat, message.text);
}

void GameController::receiveEmotion(const CmdReceiveEmoticon& message) {
  gameView_.sendEmoticonToUser(message.seat, message.emoticon);
}

void GameController::kickRoom(const CmdReceiveKickFromRoom& kick) {
  if (seating_.isOwn(kick.seat)) RoomVO::outRoomReason = kick.reason;
}

void GameController::requestReqQuit() { send(CmdSendQuitRoom()); }

bool GameController::requestLeave() { return sendOnce(CmdSendQuitRoom()); }

void GameController::requestStartGame() {
  if (isStartOffered()) send(CmdSendStartGame());
}

// The offer is tested first, so a start that is not offered leaves no note in awaited_.
bool GameController::requestStartOnce() { return isStartOffered() && sendOnce(CmdSendStartGame()); }

void GameController::requestViewInfo() { send(CmdSendRequestViewInfo()); }

void GameController::requestNotifyReconnted() { send(CmdSendTableRebuilt()); }

void GameController::sendKeepConnect() { send(CmdSendKeepConnect()); }

void GameController::enterTable(Gold bet, int tableNumber) {
  ModelLocator::getInstance().callOutWakeLock(true);
  tableBet_ = bet;
  gameView_.setTableInfo(bet, tableNumber);
}

void GameController::seatEveryone(int ownChair, const std::vector<int>& wireStatuses,
                                  const std::vector<st_PlayerFull>& players) {
  // New seats answer no leave: the server may send them while the player's leave is on its way.
  std::erase_if(awaited_, [](int command) { return command != CommandId(TableCommand::UserExitRoom).value; });
  // The own chair must be known before the reloads below, since each seat is placed by its
  // position relative to it.
  seating_.setOwnChair(ownChair);
  seating_.load(wireStatuses, players);
  // Empty chairs are reloaded too, which takes away the seats of those who are no longer here.
  for (int chair = 0; chair < seating_.getChairCount(); ++chair) gameView_.reloadSeat(chair);
}

bool GameController::seatPlayer(const st_PlayerFull& player, SeatStatus status) {
  if (!seating_.validChair(player.seat)) return false;
  // The chair's last occupant takes the owner's mark along.
  const bool replacesOwner = player.seat == seating_.getOwnerChair() && seating_.hasPlayer(player.seat) &&
                             seating_.getPlayer(player.seat).userId != player.userId;
  // Cleared before the reload, which draws the mark by the owner's chair. The same user sitting
  // down again keeps it.
  if (replacesOwner) seating_.setOwnerChair(kNoSeat);
  seating_.sit(player, status);
  gameView_.reloadSeat(player.seat);
  return true;
}

void GameController::vacateChair(int chair) {
  // This can't wait for the next occupant: once the chair is empty, seatPlayer() no longer sees
  // that the owner was replaced, and the newcomer would get the mark.
  if (chair == seating_.getOwnerChair()) seating_.setOwnerChair(kNoSeat);
  seating_.vacate(chair);
  gameView_.reloadSeat(chair);
}

void GameController::vacateLeavers() {
  // getChairs() returns a list of its own, so vacating chairs does not disturb the loop.
  for (const int chair : seating_.getChairs(SeatStatus::Left)) vacateChair(chair);
}

void GameController::send(const CPacket& packet) const {
  if (maySend()) sendToServer(packet);
}

bool GameController::isAwaited(CommandId command) const {
  return std::find(awaited_.begin(), awaited_.end(), command.value) != awaited_.end();
}

bool GameController::sendOnce(const CPacket& packet) {
  // A request held back here is not noted, so it can go out as soon as the table allows it.
  if (isAwaited(packet.commandId) || !maySend()) return false;
  awaited_.push_back(packet.commandId);
  sendToServer(packet);
  return true;
}

void GameController::answered(CommandId command) { std::erase(awaited_, command.value); }

void GameController::setOwnerChair(int chair) {
  seating_.setOwnerChair(chair);
  gameView_.reloadOwner();
}

}  // namespace cardhall
