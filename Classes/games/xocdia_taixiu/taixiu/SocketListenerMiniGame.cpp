/*
 * Applies the decoded Tai Xiu notices to the shared state in TaiXiuVO and UserVO and passes them
 * to the controller's open board or the floating button. receiveMiniGameNotice picks a handler by
 * command, while the listener class just reports the connection's outcome to the controller. Since
 * board and model are updated in turn, the order of the steps within a handler matters.
 */
#include "games/xocdia_taixiu/taixiu/SocketListenerMiniGame.h"

#include "core/CoreEvents.h"
#include "core/model/UserVO.h"
#include "games/xocdia_taixiu/taixiu/MiniGameButton.h"
#include "games/xocdia_taixiu/taixiu/MiniGameController.h"
#include "games/xocdia_taixiu/taixiu/TaiXiuMessages.h"

namespace cardhall {
namespace {

MiniGameController& controller() { return MiniGameController::getInstance(); }

// The balance is stored before the signal, so its listeners read the new one.
void setGold(Gold gold) {
  UserVO::setGold(gold);
  CoreEvents::getInstance().profileChanged.emit();
}

// The phase is set and the old result cleared before the board hears of the new turn.
void onTurn(const TX_ReceiveTurn& turn) {
  TaiXiuVO::turnType = turn.phase;
  TaiXiuVO::timeBet = turn.seconds;
  TaiXiuVO::resetResult();
  controller().TX_setTurn(turn.seconds, turn.phase);
}

void onResult(TX_ReceiveResultDetail result) {
  setGold(result.gold);
  TaiXiuVO::gameResult = std::move(result.result);
  // During this call turnType still holds the earlier phase, while gameResult is already the new
  // one.
  controller().TX_canKeo(result.taiTotal, result.xiuTotal);
  TaiXiuVO::turnType = TaiXiuPhase::Result;
}

// The board compares the new roll with the model, which still holds the one before.
void onGameInfo(TX_ReceiveGameInfo answer) {
  // Without the flag gold stays 0, and storing that would overwrite the balance.
  if (answer.hasGold) setGold(answer.gold);
  TaiXiuVO::gameResult.dice = answer.dice;
  controller().TX_updateView(answer.info, answer.dice, answer.isResultPending, answer.phase);
  TaiXiuVO::turnType = answer.phase;
  // The move comes last because TX_updateView still reads answer.info.
  TaiXiuVO::gameInfo = std::move(answer.info);
}

void onHistory(TX_ReceiveHistoryDetails answer) {
  TaiXiuVO::history = std::move(answer.history);
  controller().TX_reloadHistory();
}

void onOverview(const TX_ReceiveOverview& overview) {
  MiniGameButton::getInstace().updateTaiXiuOverView(overview.phase, overview.seconds, overview.side);
}

}  // namespace

void SocketListenerMiniGame::onFinishConnect(bool isConnected) {
  if (isConnected) controller().onConnectSuccess();
}

void SocketListenerMiniGame::onDisconnected() { controller().onDisconnect(); }

void receiveMiniGameNotice(const CPacket& packet) {
  switch (packet.command<TaiXiuCommand>()) {
    case TaiXiuCommand::Turn: return onTurn(decode<TX_ReceiveTurn>(packet));
    case TaiXiuCommand::ResultDetail: return onResult(decode<TX_ReceiveResultDetail>(packet));
    case TaiXiuCommand::GameInfo: return onGameInfo(decode<TX_ReceiveGameInfo>(packet));
    case TaiXiuCommand::History: return onHistory(decode<TX_ReceiveHistoryDetails>(packet));
    case TaiXiuCommand::BetFail: return controller().TX_betFail(decode<TX_ReceiveBetFail>(packet).message);
    case TaiXiuCommand::Overview: return onOverview(decode<TX_ReceiveOverview>(packet));
    case TaiXiuCommand::Cheat: return controller().TX_cheatInfo(decode<TX_ReceiveCheatInfo>(packet).code);
    // Bet and Unregister have no case and end here like an unknown command.
    default: return;
  }
}

}  // namespace cardhall
