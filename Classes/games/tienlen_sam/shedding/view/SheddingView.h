// The table of Tien Len and Sam: four seats around the pile, and the notices between games.
#pragma once

#include "games/table/GameView.h"
#include "games/tienlen_sam/shedding/SheddingController.h"
#include "games/tienlen_sam/shedding/view/SheddingSeat.h"

namespace cardhall {

class SamDeclareLayer;
class SheddingHand;
class SheddingThrowsCard;

enum class SheddingNotice { WaitingForPlayers, GameRunning, Starting };

// An operation on a chair where nobody sits does nothing.
class SheddingView : public GameView {
 public:
  static constexpr std::string_view WAITING_TURN_LB = "waiting_turn_lb";
  static constexpr std::string_view COUNT_DOWN_LB = "count_down_lb";

  explicit SheddingView(const SheddingVariant& variant);

  SheddingController& getController() override { return controller_; }
  const SheddingVariant& getVariant() const { return variant_; }
  const SheddingThrowsCard& getPile() const { return *pile_; }
  // Null while the player has no seat.
  Ref<SheddingHand> getOwnHand() const;

  void showTableMode(SheddingMode mode);
  void showStt(SheddingNotice notice);
  void hideStt();
  void autoStart(int seconds);

  // For a game that is under way already.
  void pushHandCard(int chair, int count);
  void pushLastCards(int faceDownCount, SheddingCards::View lastPlay);

  void gameStart();
  void notifyUndateMyCard(SheddingCards::View cards);
  void notifyDeterminePlayer();
  void notifySuddenWin(int chair, SheddingInstantWin kind);
  void changeTurn(int chair, int seconds, bool isNewTrick);
  // Leaves it nobody's turn.
  void endTurn();
  void playCard(int chair, SheddingCards::View cards);
  void passTurn(int chair);
  void passTurnInfo(bool hasPlayerPassed);
  // While the player's move is with the server, the throw and the pass take no tap.
  void holdMoves(bool isHeld);
  void updateMoney(int chair, Gold change);
  void endCard(int chair, SheddingCards::View cards, SheddingCards::View penaltyCards);
  void showRank(int chair, SheddingRank rank);
  void showGameResult(int chair, SheddingRank rank, Gold change);
  void gameEnd();

  void showSamButton(int seconds);
  // Also takes the cancel badges away.
  void hideSamButton();
  void showSam(int chair, SamBadge badge);
  void samCancel(int chair);

  void onQuitButtonClick() override;

 private:
  Ref<SeatView> createSeat(const st_PlayerFull& player, int position) override;
  void onStartButtonClick() override;

  Ref<SheddingSeat> createOwnHand(st_PlayerFull player);
  Vec2 getOpponentCorner(int position, Size seat) const;

  SheddingVariant variant_;
  SheddingController controller_;
  Ref<SheddingThrowsCard> pile_;
  // Null in Tien Len.
  Ref<SamDeclareLayer> declaration_;
};

using TLMNView = SheddingView;
using SAMView = SheddingView;
// Sam's view answers the declaration buttons, through the two callbacks that it hands the layer.
using SamDeclareDelegate = SheddingView;

}  // namespace cardhall
