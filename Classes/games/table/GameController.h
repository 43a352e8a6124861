// What every table's controller does alike: it keeps the seating, passes on chat, and sends the plain requests.
#pragma once

#include "games/table/Seating.h"

namespace cardhall {

class GameView;

// A controller turns records into calls on its view, with values that it has checked. It never places a node.
class GameController {
 public:
  GameController(GameView& view, int chairCount) : seating_(chairCount), gameView_(view) {}
  GameController(const GameController&) = delete;
  GameController& operator=(const GameController&) = delete;
  virtual ~GameController() = default;

  const Seating& getSeating() const { return seating_; }
  Gold getTableBet() const { return tableBet_; }
  // True while leaving has to wait for the end of the game.
  virtual bool isPlaying() const = 0;

  void receiveMessage(const CmdReceiveChatMessage& message);
  void receiveEmotion(const CmdReceiveEmoticon& message);
  // Only notes the reason, which the lobby explains once the server has closed the table.
  void kickRoom(const CmdReceiveKickFromRoom& kick);

  void requestReqQuit();
  void requestStartGame();
  void requestViewInfo();
  void requestNotifyReconnted();
  void sendKeepConnect();

 protected:
  // Keeps the screen awake and fills the top bar.
  void enterTable(Gold bet, int tableNumber);
  // Takes the server's lists and shows those players in place of whoever was shown.
  void seatEveryone(int ownChair, const std::vector<int>& wireStatuses, const std::vector<st_PlayerFull>& players);
  // False when the player names no chair of this table.
  bool seatPlayer(const st_PlayerFull& player, SeatStatus status);
  void vacateChair(int chair);
  // Clears the chairs of those who left during the game.
  void vacateLeavers();
  // Moves the owner's mark.
  void setOwnerChair(int chair);
  // The requests above go out through here, unless the table holds them back.
  void send(const CPacket& packet) const;
  virtual bool maySend() const { return true; }

  Seating seating_;

 private:
  GameView& gameView_;
  Gold tableBet_ = 0;
};

}  // namespace cardhall
