// The Tai Xiu board: a modal overlay with the running roll, the two sides' players, totals and the player's own bets,
// the bet boxes, the countdown, the dice, the recent results, and the way to the history and the rules.
#pragma once

#include "core/model/TaiXiuVO.h"
#include "games/xocdia_taixiu/taixiu/BaseMiniGameView.h"
#include "games/xocdia_taixiu/taixiu/view/TX_EditBox.h"
#include "ui/table/CountDownEffect.h"
#include "ui/widgets/NumberLabelUtil.h"

namespace cardhall {

class MiniGameController;
class TX_Dices;
class TX_HistoryPopup;

class TX_GameView : public BaseMiniGameView, public TX_EditBoxDelegate {
 public:
  static Ref<TX_GameView> create() { return make<TX_GameView>(); }
  TX_GameView();
  ~TX_GameView() override;

  void updateView(const st_TX_GameInfo& info, const std::vector<int>& dice, bool isResultPending, int turnId,
                  TaiXiuPhase phase);
  void setTurn(TaiXiuPhase phase, int seconds, bool isWithoutTimer);
  void setTime(int seconds);
  // The server has balanced the two sides: the larger gives back what the smaller cannot match.
  void canKeo(Gold taiTotal, Gold xiuTotal);
  void showResult(const std::vector<int>& dice, bool isAnimated);
  void reloadHistory();
  void cheatInfo(int code);

  // A developer's look at the coming roll, and a choice of it. No control calls them.
  void onCheatShowTX();
  void onCheatCheatTai();
  void onCheatCheatXiu();

  void editBoxEditingDidBegin(TX_EditBox& box) override;
  void editBoxEditingDidEnd(TX_EditBox& box) override;

  TX_EditBox& betBox(TaiXiuSide side) const { return side == TaiXiuSide::Tai ? *taiBox_ : *xiuBox_; }
  bool isLoading() const;

 private:
  void buildPlayers();
  Ref<TX_EditBox> buildBetBox(Vec2 at, std::string_view placeholder, Ref<NumberLabelUtil>& total,
                              Ref<NumberLabelUtil>& ownBet, float ownBetY);
  void buildDiceArea();
  void buildButtons();
  void setHistories(const std::vector<int>& results);
  void onShowLoad(bool isShown);
  void showCanKeoTitle();
  void callActShowResult();
  void callActUpdateGold();
  // Betting is over: both boxes close, with their pads, and say so.
  void closeBets();
  void showSideButtons(bool isShown);
  void showStrip(bool isShown);
  void clearNumbers();
  void zeroAmounts();
  Vec2 ownBetPoint(TaiXiuSide side) const;
  Ref<Node> winnerText() const;

  void onClose();
  void onHistory();
  void onGuide();
  void onPopupGone();

  Ref<TX_HistoryPopup> history_;
  Ref<Label> rollLabel_;
  Ref<Label> taiCount_;
  Ref<Label> xiuCount_;
  Ref<NumberLabelUtil> taiTotal_;
  Ref<NumberLabelUtil> xiuTotal_;
  Ref<NumberLabelUtil> taiOwnBet_;
  Ref<NumberLabelUtil> xiuOwnBet_;
  Ref<TX_EditBox> taiBox_;
  Ref<TX_EditBox> xiuBox_;
  Ref<Sprite> board_;
  Ref<Button> historyButton_;
  Ref<Button> guideButton_;
  MiniGameController& controller_;
  Ref<CountDownEffect> countdown_;
  Ref<Sprite> diceArea_;
  Ref<TX_Dices> dices_;
  Ref<Sprite> taiText_;
  Ref<Sprite> xiuText_;
  Ref<Sprite> balancingTitle_;
  bool isBalanced_ = false;
  st_TX_GameInfo info_;
  Ref<Sprite> outcome_;
  Ref<Button> forceTai_;
  Ref<Button> forceXiu_;
};

}  // namespace cardhall
