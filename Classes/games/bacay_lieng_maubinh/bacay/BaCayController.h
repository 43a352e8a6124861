// The state of a Ba Cay table, where one dealer plays a hand of three cards against each of the others.
#pragma once

#include "engine/base/Object.h"
#include "games/bacay_lieng_maubinh/bacay/BaCayMessages.h"
#include "games/table/betting/BettingController.h"

namespace cardhall {

class BaCayDeck;
class BaCayGameView;

class BaCayController : public BettingController {
 public:
  explicit BaCayController(BaCayGameView& view);

  // kNoSeat while there is none.
  int getDealer() const { return room_.dealer; }
  bool isDealer() const { return seating_.isOwn(room_.dealer); }
  // Whether the player has a hand in the game under way, which one who watches, or sits it out, has not.
  bool isDealtIn() const { return seating_.getOwnStatus() == SeatStatus::Playing; }
  int numPlaying() const { return static_cast<int>(seating_.getChairs(SeatStatus::Playing).size()); }
  const BaCayBetLimits& getBetLimits() const { return room_.limits; }
  Gold getPotStake() const { return room_.potStake; }
  const std::vector<Gold>& getSideBetLevels() const { return room_.sideBetLevels; }
  // 0 for a level that the room does not have.
  Gold getGoldBetExtra(int level) const { return entryFor(room_.sideBetLevels, level); }

  // The bet and the pot go once until the server answers them; false when held back.
  bool sendBet(Gold amount);
  bool sendJoinChicken();
  void sendShowMyCard();
  void sendInviteBetExtra(int chair, int level);
  void sendResponseInviteBetExtra(int chair, bool accepts);
  void requestReady(bool isReady);

  // Sitting down and getting up.
  void joinRoomSuccess(const CmdReceiveJoinRoomSuccess& join) override;
  void userExitRoom(const CmdReceiveUserExitRoom& exit) override;
  void setRoomInfo(const BaCayReceiveRoomInfo& message);
  void receiveViewInfo(const BaCayCmdRRequestViewInfo& table);
  void infoTableReconnect(const BaCayCmdRInfoTableReconnect& table);

  // A game, in its order.
  void thiChuong(const BaCayReceiveThiChuongResult& contest);
  void changeDealer(const BaCayReceiveChangeDealer& change);
  void startGame(const BaCayCmdRStartGame& start);
  void betStart(const BaCayReceiveBetStart& start);
  void notiPlayerBet(const BaCayReceivePlayerBet& bet);
  void notiBetError(const BaCayReceiveBetError& refusal);
  void notiPlayerJoinChicken(const BaCayReceiveJoinChicken& join);
  void notiInviteBetExtra(const BaCayReceiveInviteBetExtra& invitation);
  void notiResponeBetExtra(const BaCayReceiveResponseBetExtra& response);
  void receiveCard(const BaCayReceivePlayerCard& hand);
  void notiPlayerShowCard(const BaCayReceivePlayerShowCard& hand);
  void notiGameResult(const BaCayNotifyGameResult& result);
  void notiBetExtraResult(const BaCayReceiveBetExtraResult& message);
  void updatePlayerData(const BaCayReceiveUpdatePlayerData& update);
  void endGame() override;

  // For trying the table out by hand; no control calls them. The first seats the next of five made-up players.
  void nextStep();
  void testStartGame();

 private:
  bool mayStart() const override { return isDealer(); }

  Ref<BaCayDeck> seatAt(int chair) const;
  int checkedChair(int chair) const { return seating_.validChair(chair) ? chair : kNoSeat; }
  void moveDealer(int chair);
  void restoreDeck(const st_BaCayDeckInfo& deck);
  void restoreSideBet(const st_BaCayDeckInfo& deck, BaCayPhase phase);
  void resumePhase(const BaCayCmdRInfoTableReconnect& table, const st_BaCayDeckInfo& own);

  void buildTestRecords();

  BaCayGameView& view_;
  st_BaCayRoomInfo room_;
  std::vector<CmdReceiveNewUserJoin> testJoins_;
  BaCayCmdRStartGame testStart_;
  BaCayReceiveThiChuongResult testContest_;
  std::size_t testStep_ = 0;
  bool hasBet_ = false;
  // A side bet was offered before the player's own bet, after which the offers are shown.
  bool isInvited_ = false;
};

}  // namespace cardhall
