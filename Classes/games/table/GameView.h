// What every table shows alike: the felt, the seats, the top bar with its way out, the start button and the countdown.
#pragma once

#include "com/security/network/DisconnectDetector.h"
#include "games/table/GameController.h"
#include "games/table/SeatView.h"
#include "ui/chat/GameChat.h"

namespace cardhall {

class CountDownEffect;
class StartButton;
class TableInfoView;

namespace art {
inline constexpr char kTableBackground[] = "contentUI/contentTL/play/bg_play.png";
}

// The keys of the tips shown when leaving after the game is asked for, and when that is taken back.
struct LeaveTips {
  const char* asked;
  const char* withdrawn;
};

struct TableLook {
  LeaveTips leaveTips;
  BubbleStyles bubbleStyles;
  bool hasMiniGame = true;
  // The chat button of the top bar.
  bool hasChat = true;
  // The way out greys while leaving waits for the end of the game.
  bool marksRegisteredLeave = false;
  // A table whose own widgets make no sound.
  bool isSilent = false;
};

// A game's view has its controller as a member. It takes checked values from it and never reads a packet.
class GameView : public Layer, public GameChat, public DisconnectDetectorDelegate {
 public:
  explicit GameView(const TableLook& look);

  virtual GameController& getController() = 0;
  const Seating& getSeating() { return getController().getSeating(); }

  void setTableInfo(Gold bet, int tableNumber);
  // Shows the chair as the seating has it now: with a new seat, or with none.
  void reloadSeat(int chair);
  void reloadOwner();
  void showChat(int chair, const std::string& text);
  // The chat sends on its own; a table that must stay silent switches it off.
  void enableChat(bool isEnabled);
  void enableStartButton(bool isEnabled);
  void startCountdown(int seconds);
  void stopCountdown();

  // Null for a chair without a seat. `Seat` is the class that createSeat() makes.
  template <class Seat = SeatView>
  Ref<Seat> getSeat(int chair) const {
    return std::dynamic_pointer_cast<Seat>(entryFor(seats_, chair));
  }
  // In chair order.
  template <class Seat = SeatView>
  std::vector<Ref<Seat>> getSeats() const {
    std::vector<Ref<Seat>> found;
    for (const auto& seat : seats_) {
      if (auto typed = std::dynamic_pointer_cast<Seat>(seat)) found.push_back(std::move(typed));
    }
    return found;
  }

  // Leaves at once or, during a game, asks to leave after it or takes that back.
  virtual void onQuitButtonClick();
  bool isLeavingAfterGame() const { return isLeavingAfterGame_; }
  // For the end of a game.
  void leaveIfAsked();

  void keyBackClicked() override { onQuitButtonClick(); }
  int getWaitTime() const override;

 protected:
  // The seat of `player`, placed for that position on screen.
  virtual Ref<SeatView> createSeat(const st_PlayerFull& player, int position) = 0;
  virtual void onStartButtonClick() { getController().requestStartGame(); }
  // The start of a table that holds it while the server may answer: it goes once and, should the server say nothing
  // for a while, the controller's updateStartButton() offers it again.
  void askToStart();
  // For a request just sent once: should the server say nothing for a while, the player may ask again, and then
  // `onLapse` runs.
  void forgetUnanswered(CommandId command, Callback onLapse = {});

  // An overrider calls these.
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  // The game places these two.
  Ref<StartButton> startButton_;
  Ref<CountDownEffect> countdown_;

 private:
  void askToLeave();

  TableLook look_;
  Ref<TableInfoView> topBar_;
  std::vector<Ref<SeatView>> seats_;
  bool isLeavingAfterGame_ = false;
};

}  // namespace cardhall
