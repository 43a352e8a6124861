/*
 * Sends the board's requests and passes the server's notices to the board registered under
 * kTaiXiu, dropping them when there is none. connectToServer opens the separate connection,
 * onConnectSuccess puts a board on it, and closeBoards takes the boards down when that connection
 * ends, reached through onDisconnect or the socketClosed signal. gameName_ remembers which game
 * was asked for last and decides whether a board opens after connecting.
 */
#include "games/xocdia_taixiu/taixiu/MiniGameController.h"

#include "com/security/network/SocketEV.h"
#include "core/config/ConfigLoader.h"
#include "core/model/RoomVO.h"
#include "core/text/StringUtil.h"
#include "games/xocdia_taixiu/taixiu/SocketListenerMiniGame.h"
#include "games/xocdia_taixiu/taixiu/TaiXiuMessages.h"
#include "games/xocdia_taixiu/taixiu/view/TX_GameView.h"
#include "ui/Stacking.h"
#include "ui/dialogs/DialogUtil.h"
#include "ui/dialogs/MessageTipUtil.h"

namespace cardhall {

MiniGameController::MiniGameController() {
  // A refused login, a kick or the board's own close end the connection without a word to the listeners.
  SocketEV::getInstance().socketClosed.connect(this, [this] {
    // The end of any other connection leaves the boards alone here.
    if (SocketEV::getInstance().isMiniGame()) closeBoards();
  });
}

void MiniGameController::sendReqGameInfo(const std::string& name) {
  // The name is kept even when no request goes out, and onConnectSuccess opens a board just for
  // kTaiXiu.
  gameName_ = name;
  if (name == kTaiXiu) sendToServer(CmdSendTaiXiuGameInfo());
}

void MiniGameController::TX_sendBet(Gold amount, TaiXiuSide side) {
  // Clamping comes before the cast, so 3,000,000,000 goes out as 2,147,483,647 instead of
  // wrapping, and a negative amount as 0.
  sendToServer(CmdSendTaiXiuBet(static_cast<int>(std::clamp<Gold>(amount, 0, kMostBet)), side));
}

void MiniGameController::TX_sendGetHistory() { sendToServer(CmdSendTaiXiuHistory()); }

void MiniGameController::sendUnregister(const std::string&) { sendToServer(CmdSendTaiXiuUnregister()); }

void MiniGameController::TX_sendCheatInfo(int kind) { sendToServer(CmdSendTaiXiuCheat(kind)); }

void MiniGameController::connectToServer() {
  auto& transport = SocketEV::getInstance();
  if (transport.isConnecting()) {
    RoomVO::outRoomReason = RoomVO::kClosedByClient;
    transport.disconnect();
  }
  const std::vector<std::string> address = ConfigLoader::getInstance().getServerAddr(game_id::kMiniGame);
  // Exactly a host and a port are needed. Anything else gives port 0, which the next check
  // refuses; 65535 still passes, 65536 does not.
  const int port = address.size() == 2 ? StringUtil::stringToInt(address[1]) : 0;
  if (address.size() != 2 || address[0].empty() || port <= 0 || port > 0xffff) return showMessage("c_m1015");

  // Both listeners are in place before connect, so that its outcome finds someone to hear it.
  transport.setListener(createLobbyListener ? createLobbyListener() : nullptr, make<SocketListenerMiniGame>());
  transport.gameName = game_id::kMiniGame;
  transport.connect(address[0], port);
}

void MiniGameController::onConnectSuccess() {
  if (gameName_ != kTaiXiu) return;
  const auto board = TX_GameView::create();
  addToScene(board, zorder::kMiniGameBoard);
  // The detector gets a bare pointer. The board's destructor withdraws it while the mini game's
  // connection is in use, and onDisconnect withdraws it too.
  DisconnectDetector::getInstance().setDelegate(board.get());
}

void MiniGameController::onDisconnect() {
  showMessage("c_m1015");
  DisconnectDetector::getInstance().removeDelegate();
  closeBoards();
}

void MiniGameController::closeBoards() {
  // Boards leave the screen but their entries stay, so the map does not change under the loop. An
  // entry may be empty and is then skipped.
  for (auto& [name, board] : boards_) {
    if (board) board->removeFromParent();
  }
}

// Null means either a name never registered or an entry that is empty. Looking with find adds no
// entry for an unknown name.
BaseMiniGameView* MiniGameController::getView(const std::string& name) const {
  const auto found = boards_.find(name);
  return found == boards_.end() ? nullptr : found->second.get();
}

void MiniGameController::setGameView(const std::string& name, BaseMiniGameView* board) { boards_[name] = board; }

// A dynamic_cast of null gives null, so the callers need a single test.
TX_GameView* MiniGameController::taiXiuBoard() const { return dynamic_cast<TX_GameView*>(getView(kTaiXiu)); }

void MiniGameController::TX_updateView(const st_TX_GameInfo& info, const std::vector<int>& dice, bool isResultPending,
                                       TaiXiuPhase phase) {
  if (TX_GameView* board = taiXiuBoard()) board->updateView(info, dice, isResultPending, info.turnId, phase);
}

void MiniGameController::TX_setTurn(int seconds, TaiXiuPhase phase) {
  if (TX_GameView* board = taiXiuBoard()) board->setTurn(phase, seconds, false);
}

void MiniGameController::TX_canKeo(Gold taiTotal, Gold xiuTotal) {
  if (TX_GameView* board = taiXiuBoard()) board->canKeo(taiTotal, xiuTotal);
}

void MiniGameController::TX_reloadHistory() {
  if (TX_GameView* board = taiXiuBoard()) board->reloadHistory();
}

void MiniGameController::TX_betFail(const std::string& message) {
  // The board itself is not told; its presence just decides whether the tip appears.
  if (taiXiuBoard()) MessageTipUtil::showMessage(message, zorder::kTipOverDialog);
}

void MiniGameController::TX_cheatInfo(int code) {
  if (TX_GameView* board = taiXiuBoard()) board->cheatInfo(code);
}

}  // namespace cardhall
