/*
 * Builds the Tai Xiu board and keeps it in step with the server's notices and the player's taps.
 * The constructor lays out the board and shows a spinner until the first updateView, which fills
 * in the numbers and passes the phase on to setTurn. When a result is pending, canKeo trims the
 * totals to what both sides can match and, after a delay, showResult shows the dice.
 * callActUpdateGold, given to the dice as their callback, then marks the winner and shows the
 * player's gain or loss. Much of this reads the shared state in TaiXiuVO, which may still hold the
 * previous notice, so the order of calls matters.
 */
#include "games/xocdia_taixiu/taixiu/view/TX_GameView.h"

#include <fmt/core.h>

#include "core/config/ConfigLoader.h"
#include "core/text/StringUtil.h"
#include "engine/actions/Actions.h"
#include "engine/render/NinePatch.h"
#include "games/xocdia_taixiu/taixiu/MiniGameButton.h"
#include "games/xocdia_taixiu/taixiu/MiniGameController.h"
#include "games/xocdia_taixiu/taixiu/TaiXiuMessages.h"
#include "games/xocdia_taixiu/taixiu/view/TX_Dices.h"
#include "games/xocdia_taixiu/taixiu/view/TX_HistoryPopup.h"
#include "ui/Stacking.h"
#include "ui/effects/CommonTip.h"
#include "ui/effects/Motion.h"
#include "ui/widgets/ButtonUtil.h"
#include "ui/widgets/LabelUtil.h"

namespace cardhall {
namespace {

namespace art {
constexpr char kBoard[] = "contentUI/contentTaiXiu/bg_banchoi.png";
constexpr char kPlayers[] = "contentUI/contentTaiXiu/bg_nguoichoi.png";
constexpr char kTai[] = "contentUI/contentTaiXiu/txt_Tai.png";
constexpr char kXiu[] = "contentUI/contentTaiXiu/txt_Xiu.png";
constexpr char kTotal[] = "contentUI/contentTaiXiu/cuoc.png";
constexpr char kDiceArea[] = "contentUI/contentTaiXiu/bg_xucxac.png";
constexpr char kBalancing[] = "contentUI/contentXocDia/Text/cd4.png";
constexpr char kClose[] = "contentUI/common/profile/icon_close.png";
constexpr char kHistory[] = "contentUI/contentTaiXiu/bt_lichsu.png";
constexpr char kGuide[] = "contentUI/contentTaiXiu/bt_huongdan.png";
constexpr char kSpinner[] = "contentUI/common/ulti/loadingWait.png";
constexpr char kSpinnerIcon[] = "contentUI/common/ulti/icon.png";
constexpr char kStrip[] = "contentUI/contentTaiXiu/bg_ketqua.png";
constexpr char kBayFloor[] = "contentUI/contentTaiXiu/bg_khay.png";
constexpr char kTaiWon[] = "contentUI/contentTaiXiu/text_tainho.png";
constexpr char kXiuWon[] = "contentUI/contentTaiXiu/text_xiunho.png";
// The value of a result is part of its picture's name: 1 gives "contentUI/contentXocDia/r1.png".
std::string result(int value) { return fmt::format("contentUI/contentXocDia/r{}.png", value); }
}  // namespace art

constexpr int kDimming = 180;
constexpr float kTopMargin = 80;
// Below the board's foot on a screen 720 high, where the entry pad has its own foot.
constexpr float kFootMargin = 10;
constexpr float kLabelSize = 22;
constexpr float kNumberSize = 30;
constexpr Color kTotalColor{255, 255, 0};
constexpr float kCountingSeconds = 0.75F;
// Measured from the board's centre line, to the left for Tai and to the right for Xiu.
constexpr float kPlayersOffset = 120;
constexpr float kPlayersBelowTop = 90;
// The x is counted from the left edge of the players' plaque, the y from its middle.
constexpr Vec2 kCountInBox{35, 3};
constexpr float kTextGap = 10;
constexpr float kBoxFromSide = 240;
// Above the board's children at 0, the strip of results among them, so that an open pad is drawn
// over the strip.
constexpr int kBoxZ = 1;
// Under the tabs, which are under the board.
constexpr int kBayFloorZ = -2;
constexpr float kBayMargin = 10;
// The popups' covers come before the board's.
constexpr int kPopupPriority = priority::kMiniGameBoard - 10;

// onShowLoad and isLoading find the spinner by these tags, which must differ from each other and
// from kStripTag, since all three nodes are children of the board.
constexpr int kSpinnerTag = 111;
constexpr int kSpinnerIconTag = 112;
constexpr float kSpinnerTurn = 2;

constexpr int kStripTag = 38954523;
constexpr Size kStripSize{750, 65};
constexpr float kStripY = 50;
constexpr int kMostResultsShown = 20;
constexpr float kResultScale = 0.75F;
constexpr float kFirstResultX = 30;

// The countdown leaves the last three seconds to the server's closing of bets.
constexpr int kClosingSeconds = 3;
constexpr float kBalancingToDice = 2;
constexpr float kTipWait = 0.25F;
// Fifteen blinks in five seconds, or three a second.
constexpr int kBlinks = 15;
constexpr float kBlinkSeconds = 5;

}  // namespace

TX_GameView::TX_GameView()
    : BaseMiniGameView(MiniGameController::kTaiXiu, color::kBlack, kDimming),
      controller_(MiniGameController::getInstance()),
      countdown_(CountDownEffect::create()) {
  // The controller holds a plain pointer to this view, which the destructor takes back.
  controller_.setGameView(MiniGameController::kTaiXiu, this);
  blockTouches(priority::kMiniGameBoard);
  const Size window = winSize();
  board_ = addAt(Sprite::create(art::kBoard), anchor::kTop, {window.width / 2, window.height - kTopMargin});
  // A window lower than the board shrinks it, foot and tabs included, into the room below the top margin.
  const float room = window.height - kTopMargin - kFootMargin;
  // On a window 720 high the room is 630, so a board 700 high would be scaled by 0.9. A board that
  // fits keeps its size. Children are still placed in the board's own, unscaled measure.
  if (board_->getHeight() > room) board_->setScale(room / board_->getHeight());
  rollLabel_ =
      board_->addAt(LabelUtil::createLabelUtil("", kLabelSize), {board_->getWidth() / 2, board_->getHeight() - 22});
  buildPlayers();
  taiBox_ = buildBetBox({kBoxFromSide, board_->getHeight() / 2 - 15}, "t_m58", taiTotal_, taiOwnBet_, 0);
  xiuBox_ =
      buildBetBox({board_->getWidth() - kBoxFromSide, board_->getHeight() / 2 - 10}, "t_m59", xiuTotal_, xiuOwnBet_, 5);
  buildDiceArea();
  buildButtons();

  // The dice of an earlier roll are dropped, because showResult and winnerText read them from the
  // model.
  TaiXiuVO::gameResult.dice.clear();
  TaiXiuVO::reset();
  setHistories(TaiXiuVO::gameInfo.history);
  onShowLoad(true);
}

// Each side's count of players, with the side's name outside it.
void TX_GameView::buildPlayers() {
  const float bw = board_->getWidth();
  const float bh = board_->getHeight();
  const auto taiPlayers =
      board_->addAt(Sprite::create(art::kPlayers), anchor::kRight, {bw / 2 - kPlayersOffset, bh - kPlayersBelowTop});
  // Worked out once for both sides, as the two plaques use the same picture.
  const Vec2 countAt{kCountInBox.x, taiPlayers->getHeight() / 2 + kCountInBox.y};
  taiCount_ = taiPlayers->addAt(LabelUtil::createLabelUtil("0", kLabelSize), anchor::kLeft, countAt);
  taiText_ =
      board_->addAt(Sprite::create(art::kTai), anchor::kRight,
                    {taiPlayers->getPosition().x - taiPlayers->getWidth() - kTextGap, taiPlayers->getPosition().y});
  const auto xiuPlayers =
      board_->addAt(Sprite::create(art::kPlayers), anchor::kLeft, {bw / 2 + kPlayersOffset, bh - kPlayersBelowTop});
  xiuCount_ = xiuPlayers->addAt(LabelUtil::createLabelUtil("0", kLabelSize), anchor::kLeft, countAt);
  xiuText_ =
      board_->addAt(Sprite::create(art::kXiu), anchor::kLeft,
                    {xiuPlayers->getPosition().x + xiuPlayers->getWidth() + kTextGap, xiuPlayers->getPosition().y});
}

// A side's box, with the side's total above it and the player's own bet below.
Ref<TX_EditBox> TX_GameView::buildBetBox(Vec2 at, std::string_view placeholder, Ref<NumberLabelUtil>& total,
                                         Ref<NumberLabelUtil>& ownBet, float ownBetY) {
  // The view is the box's delegate, so editing on either side ends up in editBoxEditingDidBegin
  // and editBoxEditingDidEnd, which tell the boxes apart by address.
  auto box = board_->addAt(TX_EditBox::create(*this), anchor::kCenter, at, kBoxZ);
  // A lower number takes touches first, so the box comes before the cover that blocks touches at
  // the board's own priority.
  box->setTouchPriority(priority::kMiniGameBoard - 1);
  box->setPlaceholder(ConfigLoader::CFS(placeholder));
  // The pad opens over the board's foot whatever the window's height, as it does at the screen's foot on a 720 high
  // one.
  box->setPadOrigin({board_->getWidth() / 2 - winSize().width / 2, -kFootMargin});
  const auto caption = Sprite::create(art::kTotal);
  box->addAt(caption, {caption->getWidth() / 2 + 20, box->getHeight() + caption->getHeight() / 2});
  const auto makeNumber = [](Color color) {
    auto number = NumberLabelUtil::create(0, kNumberSize);
    number->setColor(color);
    number->setAnimationTime(kCountingSeconds);
    number->setEnableAnimation(true);
    number->setMoneyFormat(false);
    return number;
  };
  // The own bet takes its x from the total, so the total has to be placed first. Both are handed
  // back through the reference parameters.
  total = box->addAt(makeNumber(kTotalColor), anchor::kLeft, {box->getWidth() / 2 - 45, caption->getPosition().y + 5});
  ownBet = box->addAt(makeNumber(color::kWhite), anchor::kTopLeft, {total->getPosition().x, ownBetY});
  return box;
}

// The dice, the countdown and the title of the balancing share the middle.
void TX_GameView::buildDiceArea() {
  diceArea_ = board_->addAt(Sprite::create(art::kDiceArea), {board_->getWidth() / 2, board_->getHeight() / 2 + 30});
  dices_ = diceArea_->addAt(TX_Dices::create(), diceArea_->getCenter());
  dices_->setVisible(false);
  dices_->setCallBack(guarded(this, &TX_GameView::callActUpdateGold));
  balancingTitle_ = diceArea_->addAt(Sprite::create(art::kBalancing), diceArea_->getCenter());
  balancingTitle_->setVisible(false);
  // Only placed here; setTime starts it on the dice area.
  countdown_->place(anchor::kCenter, diceArea_->getCenter());
}

// The history and guide tabs lie under the board, and show through a bay in its lower rim.
void TX_GameView::buildButtons() {
  const float bw = board_->getWidth();
  const int inside = priority::kMiniGameBoard - 1;
  addMenu(*board_, inside)
      ->addAt(ButtonUtil::createButtonWithImage(art::kClose, guarded(this, &TX_GameView::onClose)),
              {bw - 40, board_->getHeight() - 40});
  // The menu's order of -1 puts the tabs behind the board's picture, while their touch priority
  // stays that of the close button.
  const auto underMenu = addMenu(*board_, inside, -1);
  // The history tab hangs by its top right corner and the guide tab by its top left from the same
  // point, so they meet at the board's centre line.
  historyButton_ =
      underMenu->addAt(ButtonUtil::createButtonWithImage(art::kHistory, guarded(this, &TX_GameView::onHistory)),
                       anchor::kTopRight, {bw / 2, 40});
  guideButton_ = underMenu->addAt(ButtonUtil::createButtonWithImage(art::kGuide, guarded(this, &TX_GameView::onGuide)),
                                  anchor::kTopLeft, {bw / 2, 40});
  // The bay's floor, so that what lies below the board does not show through it while the tabs are hidden.
  const Size floor{historyButton_->getWidth() + guideButton_->getWidth() + 2 * kBayMargin,
                   std::max(historyButton_->getHeight(), guideButton_->getHeight())};
  board_->addChild(NinePatch::create(art::kBayFloor, floor), kBayFloorZ)->place(anchor::kTop, {bw / 2, 40});
}

// Without this the controller would keep a pointer to a destroyed view.
TX_GameView::~TX_GameView() { controller_.setGameView(MiniGameController::kTaiXiu, nullptr); }

// The spinner's presence is itself the loading state; there is no separate flag to keep in step.
bool TX_GameView::isLoading() const { return board_->getChildByTag<Node>(kSpinnerTag) != nullptr; }

// Only the constructor passes true. updateView passes false on every notice, so after the first
// one there is usually nothing left to remove.
void TX_GameView::onShowLoad(bool isShown) {
  if (!isShown) {
    board_->removeChildByTag(kSpinnerTag);
    board_->removeChildByTag(kSpinnerIconTag);
    return;
  }
  const auto spinner = board_->addChild(Sprite::create(art::kSpinner), 0, kSpinnerTag);
  spinner->setPosition(board_->getCenter());
  spinner->setColor(color::kBlack);
  spinner->runAction(spinForever(kSpinnerTurn));
  const auto icon = board_->addChild(Sprite::create(art::kSpinnerIcon), 0, kSpinnerIconTag);
  icon->setPosition(board_->getCenter());
  icon->setColor(color::kBlack);
}

void TX_GameView::updateView(const st_TX_GameInfo& info, const std::vector<int>& dice, bool isResultPending, int turnId,
                             TaiXiuPhase phase) {
  onShowLoad(false);
  // Kept for callActUpdateGold, which needs the history of this notice once the dice are done.
  info_ = info;
  constexpr std::size_t kSides = 2;
  // After canKeo the totals show the matched amounts, and a later notice must not put the
  // unmatched ones back. setTurn clears the flag when betting opens.
  if (!isBalanced_) {
    rollLabel_->setString(fmt::format("#{}", turnId));
    // Index 0 is Tai and 1 is Xiu. A list that does not hold exactly two entries leaves its labels
    // as they were.
    if (info.counts.size() == kSides) {
      taiCount_->setString(StringUtil::formatNumber(info.counts[0]));
      xiuCount_->setString(StringUtil::formatNumber(info.counts[1]));
    }
    if (info.totals.size() == kSides) {
      taiTotal_->setNumber(info.totals[0]);
      xiuTotal_->setNumber(info.totals[1]);
    }
  }
  // While the result is pending the own bets are left alone, because canKeo takes the refund off
  // them itself.
  if (info.ownBets.size() == kSides && !isResultPending) {
    // What the player is typing stays: the next notice would otherwise lose it before OK.
    for (const auto& box : {taiBox_, xiuBox_}) {
      if (!box->isOpen()) box->updateValue(0);
    }
    taiOwnBet_->setNumber(info.ownBets[0]);
    xiuOwnBet_->setNumber(info.ownBets[1]);
  }
  if (phase == TaiXiuPhase::Betting) {
    // The winner's name blinks without end after a result, so betting has to stop it.
    taiText_->stopAllActions();
    xiuText_->stopAllActions();
  }
  // During the result the strip keeps the older rolls, so that it cannot give away the outcome
  // before the dice do. callActUpdateGold brings it up to date.
  if (phase != TaiXiuPhase::Result) setHistories(info.history);
  // The model still holds the notice before this one.
  if (turnId != TaiXiuVO::gameInfo.turnId || phase != TaiXiuVO::turnType) {
    // The clock restarts only on a new roll or phase; repeated notices of the same phase leave it
    // running. This comes before showResult, since setTime hides the dice.
    setTime(info.seconds);
    MiniGameButton::getInstace().updateTaiXiuOverView(phase, info.seconds, TaiXiuSide::None);
  }
  if (phase == TaiXiuPhase::Result) {
    if (!isResultPending) {
      showResult(dice, false);
    } else if (!isBalanced_ && info.totals.size() == kSides) {
      // canKeo sets isBalanced_, so further pending notices do not run the balancing again.
      canKeo(info.totals[0], info.totals[1]);
    }
  }
  // The clock was dealt with above, so setTurn is told to leave it alone.
  setTurn(phase, info.seconds, true);
}

void TX_GameView::clearNumbers() {
  dices_->setVisible(false);
  taiBox_->updateValue(0);
  xiuBox_->updateValue(0);
  taiCount_->setString("0");
  xiuCount_->setString("0");
  zeroAmounts();
}

// At once, without counting down.
void TX_GameView::zeroAmounts() {
  for (const auto& number : {taiTotal_, xiuTotal_, taiOwnBet_, xiuOwnBet_}) {
    // With the animation on, the numbers would run down to 0 over 0.75 seconds. It is switched
    // back on so that the next amounts count up again.
    number->setEnableAnimation(false);
    number->setNumber(0);
    number->setEnableAnimation(true);
  }
}

void TX_GameView::setTurn(TaiXiuPhase phase, int seconds, bool isWithoutTimer) {
  // This test looks at the phase in the model, while the rest of the method goes by the phase
  // passed in. The two can differ when updateView is the caller.
  if (TaiXiuVO::turnType == TaiXiuPhase::NewRoll) clearNumbers();
  if (phase == TaiXiuPhase::Betting) {
    isBalanced_ = false;
    // closeBets replaced both placeholders, so each side gets its own back when betting opens.
    taiBox_->setPlaceholder(ConfigLoader::CFS("t_m58"));
    xiuBox_->setPlaceholder(ConfigLoader::CFS("t_m59"));
  } else {
    closeBets();
  }
  if (isWithoutTimer) return;
  setTime(seconds);
  if (phase == TaiXiuPhase::Betting) zeroAmounts();
}

void TX_GameView::setTime(int seconds) {
  // While the model is in the result phase, the dice and the blinking name stay as they are.
  if (TaiXiuVO::turnType == TaiXiuPhase::Result) return;
  for (const auto& text : {taiText_, xiuText_}) {
    text->stopAllActions();
    // A blink stopped halfway can leave the name hidden.
    text->setVisible(true);
  }
  // With 20 seconds left the countdown starts at 17; with 3 or fewer it starts at 0.
  countdown_->start(seconds > kClosingSeconds ? seconds - kClosingSeconds : 0, *diceArea_);
  dices_->setVisible(false);
}

// The centre of the side's own bet label in world space, where the money tips appear. Any side but
// Tai gives the Xiu label, so callers rule out None first.
Vec2 TX_GameView::ownBetPoint(TaiXiuSide side) const {
  const auto& label = side == TaiXiuSide::Tai ? taiOwnBet_ : xiuOwnBet_;
  return label->convertToWorldSpace(label->getCenter());
}

void TX_GameView::canKeo(Gold taiTotal, Gold xiuTotal) {
  isBalanced_ = true;
  closeBets();
  countdown_->stop();
  showCanKeoTitle();
  // With 700,000 on Tai and 500,000 on Xiu, both totals become 500,000 and the refund point is on
  // the Tai side.
  const Gold matched = std::min(taiTotal, xiuTotal);
  Vec2 refundPoint;
  if (xiuTotal < taiTotal) refundPoint = ownBetPoint(TaiXiuSide::Tai);
  if (taiTotal < xiuTotal) refundPoint = ownBetPoint(TaiXiuSide::Xiu);
  const st_TX_ResultDetail& result = TaiXiuVO::gameResult;
  if (result.refund != 0) CommonTip::showMoneyTip(-result.refund, refundPoint, kTipWait, zorder::kMoneyTipOverDialog);
  taiTotal_->setNumber(matched);
  xiuTotal_->setNumber(matched);
  if (result.refund > 0 && result.side != TaiXiuSide::None) {
    auto& ownBet = result.side == TaiXiuSide::Tai ? taiOwnBet_ : xiuOwnBet_;
    // A bet of 300,000 with a refund of 200,000 goes on as 100,000.
    ownBet->setNumber(result.bet - result.refund);
  }
  runAction(after(kBalancingToDice, guarded(this, &TX_GameView::callActShowResult)));
}

void TX_GameView::showCanKeoTitle() {
  balancingTitle_->stopAllActions();
  balancingTitle_->setVisible(true);
  balancingTitle_->setOpacity(0);
  // The title fades in until 0.5 seconds, stays until 2 and is gone at 2.25. kBalancingToDice is
  // 2, so the dice start just as the fade-out begins.
  balancingTitle_->runAction(sequence(fadeIn(0.5F), delay(1.5F), fadeOut(0.25F), setShown(false)));
}

// Reads the dice when the delay ends, so a result stored in the meantime is the one shown.
void TX_GameView::callActShowResult() { showResult(TaiXiuVO::gameResult.dice, true); }

// Goes by the dice in the model and not by those passed to showResult, which therefore checks that
// the model has some before it asks.
Ref<Node> TX_GameView::winnerText() const { return TaiXiuVO::isTai(TaiXiuVO::gameResult.dice) ? taiText_ : xiuText_; }

// A pad left open would send its bet after the server has stopped taking bets.
void TX_GameView::closeBets() {
  for (const auto& box : {taiBox_, xiuBox_}) {
    box->setPlaceholder(ConfigLoader::CFS("t_m60"));
    box->hide();
  }
  // An open pad had hidden the tabs and the strip, so both are brought back here.
  showSideButtons(true);
  showStrip(true);
}

void TX_GameView::showResult(const std::vector<int>& dice, bool isAnimated) {
  closeBets();
  // The countdown and the dice share the middle of the board.
  countdown_->stop();
  dices_->setVisible(true);
  // A result shown without the roll marks the winner at once, for a single run of five seconds.
  // callActUpdateGold replaces it with the endless blink.
  if (!isAnimated && !TaiXiuVO::gameResult.dice.empty()) winnerText()->runAction(blink(kBlinkSeconds, kBlinks));
  dices_->showResult(dice, isAnimated);
}

void TX_GameView::callActUpdateGold() {
  const auto text = winnerText();
  text->stopAllActions();
  text->runAction(repeatForever(blink(kBlinkSeconds, kBlinks)));
  const st_TX_ResultDetail& result = TaiXiuVO::gameResult;
  setHistories(info_.history);
  // The player had no bet on this roll, so there is no amount to show and no side to show it at.
  if (result.side == TaiXiuSide::None) return;
  CommonTip::showMoneyTip(result.result, ownBetPoint(result.side), kTipWait, zorder::kMoneyTipOverDialog);
}

void TX_GameView::setHistories(const std::vector<int>& results) {
  // The strip is built afresh each time, and the old one must go first or two would share the tag.
  board_->removeChildByTag(kStripTag);
  const auto strip = board_->addChild(NinePatch::create(art::kStrip, kStripSize), 0, kStripTag);
  strip->place(anchor::kBottom, {board_->getWidth() / 2, kStripY});
  for (std::size_t index = 0; index < std::min<std::size_t>(results.size(), kMostResultsShown); ++index) {
    const auto token = Sprite::create(art::result(results[index]));
    token->setScale(kResultScale);
    // Tokens 36 wide would stand at x 30, 66, 102 and so on, the twentieth at 714 on a strip 750
    // wide.
    strip->addAt(token, {token->getWidth() * static_cast<float>(index) + kFirstResultX, strip->getHeight() / 2});
  }
}

void TX_GameView::showSideButtons(bool isShown) {
  for (const auto& button : {historyButton_, guideButton_}) {
    button->setVisible(isShown);
    button->setEnabled(isShown);
  }
}

void TX_GameView::showStrip(bool isShown) {
  // Looked up by tag each time, because setHistories replaces the node and a kept reference would
  // point to an old strip.
  if (const auto strip = board_->getChildByTag<Node>(kStripTag)) strip->setVisible(isShown);
}

// The pad covers the strip of results while it is open.
void TX_GameView::editBoxEditingDidBegin(TX_EditBox& box) {
  showSideButtons(false);
  showStrip(false);
  (&box == taiBox_.get() ? xiuBox_ : taiBox_)->hide();
}

void TX_GameView::editBoxEditingDidEnd(TX_EditBox& box) {
  showSideButtons(true);
  showStrip(true);
  // An amount of 0 means that nothing was entered, and no bet is sent.
  if (box.getAmount() == 0) return;
  controller_.TX_sendBet(box.getAmount(), &box == taiBox_.get() ? TaiXiuSide::Tai : TaiXiuSide::Xiu);
}

void TX_GameView::onClose() { removeFromParent(); }

// The popup takes the board's place until it goes.
void TX_GameView::onGuide() {
  // The popup is a child of the view and not of the board, so hiding the board leaves it on
  // screen. A new one is made for each opening.
  const auto help = addChild(TX_HelpPopup::create(kPopupPriority));
  help->setOnGone(guarded(this, &TX_GameView::onPopupGone));
  board_->setVisible(false);
}

void TX_GameView::onHistory() {
  // Made on the first opening and then kept, with its rows, for the next ones.
  if (!history_) {
    history_ = addChild(TX_HistoryPopup::create(kPopupPriority));
    history_->setOnGone(guarded(this, &TX_GameView::onPopupGone));
  }
  // This call also asks the server for fresh rows, so it is needed on every opening.
  history_->setVisible(true);
  board_->setVisible(false);
}

void TX_GameView::onPopupGone() { board_->setVisible(true); }

void TX_GameView::reloadHistory() {
  // Before the first opening there is no popup to fill, and opening it sends its own request.
  if (history_) history_->setData(TaiXiuVO::history);
}

void TX_GameView::onCheatShowTX() { controller_.TX_sendCheatInfo(static_cast<int>(TaiXiuCheat::ShowOutcome)); }

void TX_GameView::onCheatCheatTai() {
  controller_.TX_sendCheatInfo(static_cast<int>(TaiXiuCheat::ForceTai));
  if (forceTai_) forceTai_->setEnabled(false);
}

void TX_GameView::onCheatCheatXiu() {
  controller_.TX_sendCheatInfo(static_cast<int>(TaiXiuCheat::ForceXiu));
  if (forceXiu_) forceXiu_->setEnabled(false);
}

void TX_GameView::cheatInfo(int code) {
  if (!outcome_) return;
  if (code == 0) outcome_->setPicture(art::kTaiWon);
  if (code == 1) outcome_->setPicture(art::kXiuWon);
  if (code == 2 && forceTai_) forceTai_->setEnabled(true);
  if (code == 3 && forceXiu_) forceXiu_->setEnabled(true);
  outcome_->setVisible(true);
}

}  // namespace cardhall
