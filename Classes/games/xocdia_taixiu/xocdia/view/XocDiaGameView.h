// The Xoc Dia table on screen. XocDiaGameView.cpp has its layout and phases, XocDiaPayments.cpp the moving of money.
#pragma once

#include <map>

#include "games/table/betting/BettingView.h"
#include "games/xocdia_taixiu/xocdia/XocDiaController.h"

namespace cardhall {

class Button;
class XocDiaBatDia;
class XocDiaBetView;
class XocDiaDeck;
class XocDiaTableView;

enum class XocDiaDealerOffer { None, Register, GiveUp };

// Any number may be given as a chair or a chip. A door is a betting door, unless it is called a result.
class XocDiaGameView : public BettingView {
 public:
  XocDiaGameView();

  XocDiaController& getController() override { return controller_; }

  void updateRoomInfo(const st_XocDiaRoomInfo& info);
  void setHistory(const std::vector<XocDiaDoor>& results);
  // Marks the dealer's seat, and hides the boxes for own bets from the dealer.
  void updateHostIcon();
  void announceDealer(const std::string& name);
  void setBtnRegsiterHostStt(XocDiaDealerOffer offer);
  // The controls on offer whose request is out are greyed and take no tap; the others are live.
  void showAwaited();
  // Floats the text over the player's seat.
  void showRefusal(const std::string& text);
  void showStt(std::optional<GameState> state) override;

  // The phases of a game, in their order. The first shakes the bowl, and opens the betting by itself.
  void startGame(int seconds);
  void betStart(int seconds);
  void notiBanCaiStart(int seconds);
  void notiBanCua(XocDiaDoor door);
  void caiCan();
  void showResult(XocDiaDoor result, const XocDiaSettlement& settlement);
  void endGame() override;
  // For a table that has emptied.
  void clearTable();

  void setGold(int chair, Gold gold);
  void setGoldOnSlot(XocDiaDoor door, Gold total);
  void setBetOnSlot(XocDiaDoor door, Gold ownBet);
  void notiPlayerBet(int chair, XocDiaDoor door, int chip, Gold playerTotal, Gold doorTotal);
  void notiPlayerReBet(int chair, Gold goldChange, const std::map<XocDiaDoor, Gold>& doorTotals);
  void notiTraTienTaiCua(XocDiaDoor door, Gold doorTotal, const std::vector<st_XocDiaBetInfo>& refunds);

 private:
  // A result that the bowl still hides. One who has left by then gets nothing, and nor does the chair's next occupant.
  struct PayOut {
    struct Share {
      Handle<XocDiaDeck> seat;
      st_XocDiaGameResult amounts;
    };

    XocDiaDoor result;
    Share dealer;
    std::vector<Share> players;
  };

  Ref<SeatView> createSeat(const st_PlayerFull& player, int position) override;
  void addDealerButtons();
  void closeBetting();
  void resetBets();
  // The middle of a seat, or the origin for a chair without one.
  Vec2 getChairPosition(int chair) const;

  void preparePayOut(XocDiaDoor result, const XocDiaSettlement& settlement);
  // Pays out now, if that is still to come.
  void gameResult();
  void payPlayer(XocDiaDeck& seat, const st_XocDiaGameResult& amounts, XocDiaDoor result);
  void flyChip(const Ref<Node>& chip, Vec2 to, float seconds);
  void flyCoins(XocDiaDoor door, const XocDiaDeck& seat, Gold amount, int mostCoins);

  XocDiaController controller_{*this};
  Ref<Button> registerButton_;
  Ref<Button> giveUpButton_;
  Ref<XocDiaBetView> chipBar_;
  Ref<XocDiaTableView> doors_;
  Ref<XocDiaBatDia> bowl_;
  // The dealer has sold a door, or covered them all, in this game.
  bool isDoorSold_ = false;
  std::optional<PayOut> payOut_;
};

}  // namespace cardhall
