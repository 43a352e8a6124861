// The way to the mini game over whatever connection is open: its requests, its own connection when there is none, and
// the boards that are open, to which the notices go.
#pragma once

#include <map>
#include <string>

#include "com/security/network/ClientListener.h"
#include "core/model/TaiXiuVO.h"
#include "engine/scene/Layer.h"

namespace cardhall {

class BaseMiniGameView;
class TX_GameView;

class MiniGameController : public Object {
 public:
  static constexpr char kTaiXiu[] = "TaiXiu";
  // A bet travels in 32 bits.
  static constexpr Gold kMostBet = std::numeric_limits<std::int32_t>::max();

  static MiniGameController& getInstance() { return immortal<MiniGameController>(); }
  MiniGameController();

  // The application gives the lobby's dispatcher, which the mini game's own connection needs as much as any other.
  std::function<Ref<ClientListener>()> createLobbyListener;

  const std::string& getGameName() const { return gameName_; }
  void sendReqGameInfo(const std::string& name);
  void TX_sendBet(Gold amount, TaiXiuSide side);
  void TX_sendGetHistory();
  void sendUnregister(const std::string& name);
  void TX_sendCheatInfo(int kind);

  // The mini game's own server, for a player who is connected to no other.
  void connectToServer();
  void onConnectSuccess();
  void onDisconnect();
  // Whatever ended the connection, no board is to speak on it again.
  void closeBoards();

  BaseMiniGameView* getView(const std::string& name) const;
  void setGameView(const std::string& name, BaseMiniGameView* board);

  // The notices, for the open board. They end no busy overlay: the board waits for its roll under its own spinner, and
  // they come unasked too, whatever another request waits for.
  void TX_updateView(const st_TX_GameInfo& info, const std::vector<int>& dice, bool isResultPending, TaiXiuPhase phase);
  void TX_setTurn(int seconds, TaiXiuPhase phase);
  void TX_canKeo(Gold taiTotal, Gold xiuTotal);
  void TX_reloadHistory();
  void TX_betFail(const std::string& message);
  void TX_cheatInfo(int code);

 private:
  TX_GameView* taiXiuBoard() const;

  std::string gameName_ = kTaiXiu;
  std::map<std::string, Handle<BaseMiniGameView>> boards_;
};

}  // namespace cardhall
