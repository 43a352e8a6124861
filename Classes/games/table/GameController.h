// What every table's controller does alike: it keeps the seating, passes on chat, and sends the plain requests.
#pragma once

#include <vector>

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
  // Whether the player's request of this command is out and not yet answered; its control may look disabled meanwhile.
  bool isAwaited(CommandId command) const;
  // Whether the start is the player's to ask for now.
  virtual bool isStartOffered() const { return true; }
  // Whether the start button is for the player to tap: the table offers the start, and no start is out that the server
  // may still answer.
  bool mayAskToStart() const { return isStartOffered() && !isAwaited(TableCommand::StartGame); }
  // Shows the start button, or hides it, as the table stands now. A table whose start goes once has one.
  virtual void updateStartButton() {}

  void receiveMessage(const CmdReceiveChatMessage& message);
  void receiveEmotion(const CmdReceiveEmoticon& message);
  // Only notes the reason, which the lobby explains once the server has closed the table.
  void kickRoom(const CmdReceiveKickFromRoom& kick);

  void requestReqQuit();
  // The player's own leave, by the back arrow or at the end of a game: once, until a game begins or ends, or the
  // server lets it pass (forgetRequest). False when one is out already.
  bool requestLeave();
  // The server has let this request go unanswered for so long that the player may ask again.
  void forgetRequest(CommandId command) { answered(command); }
  // Sends nothing once the table no longer offers the start: the button calls a moment after its tap, and a game may
  // have begun meanwhile.
  void requestStartGame();
  // The same, and once: until the server answers it or the table moves on. False when nothing went.
  bool requestStartOnce();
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
  // A control's request goes out once: until the server answers it or the table moves on, sending the same command
  // again sends nothing, so that a double tap is one request. False when it was held back.
  bool sendOnce(const CPacket& packet);
  // The server has answered (or refused) the player's request of this command.
  void answered(CommandId command);
  // The table has moved on (a game begins or ends), and every control may send again. New seats free every control
  // but the way out (see seatEveryone).
  void settleRequests() { awaited_.clear(); }

  Seating seating_;

 private:
  GameView& gameView_;
  Gold tableBet_ = 0;
  // The commands of the requests sent by sendOnce() and not yet answered.
  std::vector<int> awaited_;
};

}  // namespace cardhall
