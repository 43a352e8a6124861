// Follows a game of Phom: checks what the server says, tells the view, and sends the player's moves.
#pragma once

#include <algorithm>
#include <optional>

#include "games/phom_chan/phom/PhomMessages.h"
#include "games/phom_chan/phom/rules/TalaSuit.h"
#include "games/table/CardSprite.h"
#include "games/table/GameController.h"

namespace cardhall {

class TalaView;

// A chair's cards from a snapshot, checked: unknown ids are face down, and no id comes twice.
struct TalaRestoredCards {
  std::vector<MaybeCard> hand;
  std::vector<Card> eaten;
  std::vector<Card> discards;
  std::vector<TalaSuit> melds;
};

class TalaController : public GameController {
 public:
  static constexpr int kChairCount = 4;
  static constexpr int kFirstHandSize = 10;

  explicit TalaController(TalaView& view);

  // A game is running and the player is dealt into it.
  bool isPlaying() const override;
  bool isGameRunning() const { return isGameRunning_; }
  int getFeePercent() const { return feePercent_; }
  // The chair dealt ten cards, or kNoSeat.
  int getFirstChair() const { return firstChair_; }

  // Who is at the table.
  void joinRoomSuccess(const CmdReceiveJoinRoomSuccess& join);
  void infoTableReconnect(const TalaCmdReceiveInfoTableReconnect& snapshot);
  void notifyViewInfo(const TalaCmdReceiveViewInfo& game);
  void updateMatch(const TalaCmdReceiveUpdateMatch& match);
  void newUserJoin(const CmdReceiveNewUserJoin& join);
  void newViewerTakeChair(const TalaCmdReceiveNewViewerTakeChair& viewer);
  void takeChair(const TalaCmdReceiveTakeChair& take);
  void userExitRoom(const CmdReceiveUserExitRoom& exit);
  void kickFromRoom(const CmdReceiveKickFromRoom& kick);
  void updateOwnerRoom(const CmdReceiveUpdateOwnerRoom& owner);

  // A game, from start to end.
  void updateAutoStart(const CmdReceiveUpdateAutoStart& countdown);
  void notifyGameStart(const TalaCmdReceiveNotifyGameStart& start);
  void notifyUpdateMyCard(const TalaCmdReceiveUpdateMyCard& hand);
  void notifyChangeTurn(const TalaCmdReceiveChangeTurn& turn);
  void getCard(const TalaCmdReceiveGetCard& taken);
  void playerThrowCard(const TalaCmdReceiveThrowCard& thrown);
  void notifyShowPhom(const TalaCmdReceiveShowPhom& shown);
  void taiLuot(const TalaCmdReceiveChair& tai);
  void notifySpendCard(const TalaCmdReceiveSpendCard& spent);
  void requestShowPhom(const TalaCmdReceiveRequestShowPhom& request);
  void requestSpendCard(const TalaCmdReceiveRequestSpendCard& request);
  void notifyU(const TalaCmdReceiveNotifyU& u);
  void notifyGameResult(const TalaCmdReceiveGameResult& result);
  void notifyGameEnd();

  // The start (GameView::askToStart) goes once, until a game begins or ends or the server lets it lapse.
  void updateStartButton() override;
  // The player's moves. A draw or an eat, a discard and a show each go out once, until the server has taken or
  // refused it or the turn has moved on; a lay-off once for each card.
  void sendGetCard(int source);
  void sendThrowCard(Card card);
  void sendNotifyShowPhom(const std::vector<Card>& cards);
  // False when that card's lay-off is out already.
  bool sendSpendCard(Card card, int targetChair, Card targetFirstCard);
  bool isLayingOff(Card card) const { return std::ranges::find(layingOff_, card) != layingOff_.end(); }
  void sendKeepConnectAfterGame();

  // What a chair gains of an amount: the house takes its share of winnings only.
  Gold afterFee(Gold amount) const;

 private:
  void sendViewInfo();
  // To a seated owner between games, with company to play.
  bool isStartOffered() const override;
  // Once the player's chair is gone, nothing more is sent, not even a line of chat.
  bool maySend() const override { return !hasLeftChair_; }
  void setLeftChair(bool hasLeft);
  // A new turn, phase or game: the moves the player made before it are no longer awaited.
  void settleMoves();
  // A frame of the player's own move with an error byte is the server's refusal: the move is offered again.
  bool isRefused(const CPacket& answer, CommandId move);
  void playerLeaveRoom(int chair);
  void updateWaitingLabel();
  void restoreChair(int chair, const st_Card& cards);
  void payU(const std::vector<Gold>& changes);
  bool validChair(int chair) const { return seating_.validChair(chair); }

  TalaView& view_;
  bool isGameRunning_ = false;
  bool isReconnected_ = false;
  bool hasLeftChair_ = false;
  int firstChair_ = kNoSeat;
  int feePercent_ = 0;
  // The cards whose lay-off is out and not yet answered.
  std::vector<Card> layingOff_;
};

// The ids that name a card, each once.
std::vector<Card> toDistinctCards(const std::vector<int>& ids);
TalaRestoredCards checkChairCards(const st_Card& cards);

}  // namespace cardhall
