// The state of a Chan table, and what the player sends to it. The server deals, referees and scores.
#pragma once

#include "games/phom_chan/chan/ChanMessages.h"
#include "games/phom_chan/chan/rules/ChanCard.h"
#include "games/table/GameController.h"

namespace cardhall {

class ChanView;

// Chairs and cards reach the view checked: a chair of this table or kNoSeat, a ChanCard.
class ChanControllers : public GameController {
 public:
  static constexpr int kChairCount = 4;

  explicit ChanControllers(ChanView& view);

  bool isPlaying() const override { return isPlaying_; }
  // kNoSeat until the first game.
  int getFirstDealer() const { return firstDealer_; }
  // The player is the first dealer of a game that waits for the first dealer's draw.
  bool mayDrawFirstCard() const { return isFirstDrawDue_ && seating_.isOwn(firstDealer_); }

  void joinRoomSuccess(const CmdReceiveJoinRoomSuccess& join);
  void updateMatch(const CmdReceiveChanUpdateMatch& match);
  void newUserJoinRoom(const CmdReceiveNewUserJoin& join);
  void newViewerTakeChair(const CmdReceiveChanNewViewTakeChair& join);
  void userExitRoom(const CmdReceiveUserExitRoom& exit);
  void kickFromRoom(const CmdReceiveKickFromRoom& kick);
  void updateOwnerRoom(const CmdReceiveUpdateOwnerRoom& owner);

  void notifyGameStart(const CmdReceiveChanNotifyGameStart& start);
  void notifyBocCai(const CmdReceiveChanBocCai& draw);
  void notifyUpdateMyCard(const CmdReceiveChanNotifyUpdateMyCard& hand);
  void notifyChangeTurn(const CmdReceiveChanNotifyChangeTurn& turn);
  void notifyThrow(const CmdReceiveChanThrowCard& thrown);
  void notifyGet(const CmdReceiveChanGetCard& eaten);
  void notifyBocLoc(const CmdReceiveChanBocLoc& drawn);
  void notifyU(const CmdReceiveChanNotifyU& win);
  void notifyHoa();
  void notifyEndGame();

  // To an owner who sits at the table between games; one who watches a game starts none.
  bool isStartOffered() const override;
  // False when no start went: the table no longer offers it, or one is out and may still be answered.
  bool ready() { return requestStartOnce(); }
  void updateStartButton() override;
  void sendBocCai();
  void sendBocLoc();
  void sendThrowCard(ChanCard card);
  void sendGetCard(ChanCard card);
  void sendDuoi();
  void sendChiu();
  void sendBoChiu();

 private:
  int checkedChair(int chair) const { return seating_.validChair(chair) ? chair : kNoSeat; }
  // One who watched the last game, or sat down after it, is dealt in too.
  void dealEveryoneIn();
  void leave(int chair);
  // A watcher, or one without a chair, asks for the game that is under way.
  void askForGameIfWatching();

  ChanView& view_;
  bool isPlaying_ = false;
  // From a game's start to the first dealer's draw.
  bool isFirstDrawDue_ = false;
  int firstDealer_ = kNoSeat;
};

}  // namespace cardhall
