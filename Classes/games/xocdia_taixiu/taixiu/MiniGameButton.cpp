#include "games/xocdia_taixiu/taixiu/MiniGameButton.h"

#include "com/security/network/SocketEV.h"
#include "core/config/ConfigLoader.h"
#include "core/text/StringUtil.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "games/xocdia_taixiu/taixiu/MiniGameController.h"
#include "games/xocdia_taixiu/taixiu/view/TX_GameView.h"
#include "ui/Stacking.h"
#include "ui/dialogs/MessageTipUtil.h"
#include "ui/widgets/LabelUtil.h"

namespace cardhall {
namespace {

constexpr char kCircle[] = "contentUI/contentTaiXiu/cicle.png";
constexpr char kDice[] = "contentUI/contentTaiXiu/dice.png";
constexpr char kTaiWon[] = "contentUI/contentTaiXiu/text_tainho.png";
constexpr char kXiuWon[] = "contentUI/contentTaiXiu/text_xiunho.png";
// The game ids of the configuration stand for the tables; this one for the lobby and the mini game's own server.
constexpr char kWithoutGame[] = "GameList";

constexpr int kCircleOpacity = 155;
constexpr Color kTimeColor{255, 127, 0};
constexpr float kTimeFontSize = 30;
constexpr char kTick[] = "tick";
constexpr float kTickSeconds = 1;
// The winner waits so long for the dice to roll on the board.
constexpr float kRevealDelay = 4;
constexpr int kRevealTag = 5678;
// Below this the label of a new countdown stays hidden.
constexpr int kShortestShownBet = 5;
constexpr int kPulses = 99999;

// The button first stands at the left edge, so high above the foot of the window, since the buttons there keep their
// distance from it at every window size: its countdown ends above a table's sort button, and it clears a table's left
// hand and every control of a table, the lobby and the picker. In a wide window the lowest left seat of a full Lieng or
// Xoc Dia table reaches down beside it, and its foot is hidden until the player drags the button away.
constexpr float kFirstHeight = 215;
// A snap keeps the button off the bar along the top of a screen, with its back and chat buttons, and off the band along
// the foot of the lobby, with its sound switch.
constexpr float kTopBar = 112;
constexpr float kBottomBand = 64;
// A touch that moves less is a tap.
constexpr float kTapTravel = 50;
constexpr float kSnapSeconds = 0.2F;

}  // namespace

TaiXiuButton::TaiXiuButton() {
  circle_ = addAt(Sprite::create(kCircle), anchor::kBottomLeft, {});
  circle_->setOpacity(kCircleOpacity);
  setContentSize(circle_->getContentSize());
  resultHolder_ = circle_->addAt(Node::create(), anchor::kBottomLeft, {});
  dice_ = circle_->addAt(Sprite::create(kDice), anchor::kCenter, circle_->getCenter());
  timeLabel_ = circle_->addAt(LabelUtil::createLabelUtil("1:00", kTimeFontSize, kTimeColor), anchor::kCenter,
                              {circle_->getWidth() / 2, 0});
  timeLabel_->setVisible(false);
}

void TaiXiuButton::onEnter() {
  Node::onEnter();
  clearResult();
}

void TaiXiuButton::setTime(int seconds) {
  secondsLeft_ = static_cast<float>(seconds);
  timeLabel_->stopAllActions();
  state_ = State::Counting;
}

void TaiXiuButton::activeTick() {
  unschedule(kTick);
  schedule(kTick, kTickSeconds, [this](float elapsed) { tick(elapsed); });
}

void TaiXiuButton::tick(float elapsed) {
  secondsLeft_ -= elapsed;
  timeLabel_->setString(StringUtil::convertTime(static_cast<int>(secondsLeft_)));
  timeLabel_->setVisible(state_ == State::Counting && secondsLeft_ > 0);
}

void TaiXiuButton::showResult(bool isTai) {
  isTai_ = isTai;
  stopActionByTag(kRevealTag);
  runAction(after(kRevealDelay, [this] { reveal(); }), kRevealTag);
}

void TaiXiuButton::reveal() {
  state_ = State::ShowingResult;
  const float showing = std::max<float>(0, static_cast<float>(TaiXiuVO::getResultTime()) - kRevealDelay);
  circle_->runAction(after(showing, [this] { restartCountdown(); }));
  resultHolder_->removeAllChildren();
  const auto winner =
      resultHolder_->addAt(Sprite::create(isTai_ ? kTaiWon : kXiuWon), anchor::kCenter, circle_->getCenter());
  winner->runAction(repeat(sequence(eased(ease::sineInOut(), scaleTo(0.45F, 0.85F)), delay(0.15F),
                                    eased(ease::sineInOut(), scaleTo(0.55F, 0.95F))),
                           kPulses));
  dice_->setVisible(false);
  timeLabel_->setVisible(false);
}

void TaiXiuButton::restartCountdown() {
  secondsLeft_ = static_cast<float>(TaiXiuVO::getBetTime());
  timeLabel_->setString(StringUtil::convertTime(static_cast<int>(secondsLeft_)));
  timeLabel_->setVisible(secondsLeft_ > kShortestShownBet);
  state_ = State::Counting;
  clearResult();
}

void TaiXiuButton::clearResult() {
  resultHolder_->removeAllChildren();
  dice_->setVisible(true);
}

void TaiXiuButton::stopShowing() {
  stopAllActions();
  circle_->stopAllActions();
  unschedule(kTick);
  if (state_ == State::ShowingResult) state_ = State::Counting;
}

namespace {

// Never released, so that it can move from screen to screen for as long as the process lasts.
Ref<MiniGameButton>& theButton() { return immortal<Ref<MiniGameButton>>(); }

}  // namespace

MiniGameButton& MiniGameButton::getInstace() {
  if (!theButton()) theButton() = make<MiniGameButton>();
  return *theButton();
}

MiniGameButton::MiniGameButton() : badge_(TaiXiuButton::create()) {
  addChild(badge_);
  setContentSize(badge_->getContentSize());
  setAnchorIgnored(false);
  setAnchorPoint(anchor::kCenter);
  setTouchPriority(priority::kMiniGameButton);
  setTouchEnabled(true);
  setPosition({getWidth() / 2, kFirstHeight});
}

void MiniGameButton::addToParent(Node& screen) {
  if (getParent()) {
    badge_->stopShowing();
    stopAllActions();
    detachFromParent();
  }
  screen.addChild(theButton(), zorder::kMiniGameButton);
}

void MiniGameButton::onEnter() {
  Layer::onEnter();
  badge_->activeTick();
}

Vec2 MiniGameButton::clamped(Vec2 point) const {
  const Size window = winSize();
  return {std::clamp(point.x, getWidth() / 2, window.width - getWidth() / 2),
          std::clamp(point.y, getHeight() / 2, window.height - getHeight() / 2)};
}

bool MiniGameButton::touchBegan(const Touch& touch) {
  if (!isShown() || !containsWorldPoint(touch.location)) return false;
  stopAllActions();
  return true;
}

void MiniGameButton::touchMoved(const Touch& touch) { setPosition(clamped(touch.location)); }

void MiniGameButton::touchEnded(const Touch& touch) {
  if (touch.travel().length() < kTapTravel) showContent();
  const Size window = winSize();
  const float x = touch.location.x > window.width / 2 ? window.width - getWidth() / 2 : getWidth() / 2;
  const float lowest = kBottomBand + getHeight() / 2;
  const float y = std::clamp(touch.location.y, lowest, std::max(lowest, window.height - kTopBar - getHeight() / 2));
  runAction(eased(ease::sineInOut(), moveTo(kSnapSeconds, {x, y})));
}

void MiniGameButton::showContent() {
  const auto& config = ConfigLoader::getInstance();
  const auto& transport = SocketEV::getInstance();
  if (transport.isConnecting()) {
    if (!config.isGameEnabled(MiniGameController::kTaiXiu, transport.gameName)) return showTip("t_m61");
    addToScene(TX_GameView::create(), zorder::kMiniGameBoard);
  } else {
    if (!config.isGameEnabled(MiniGameController::kTaiXiu, kWithoutGame)) return showTip("t_m61");
    onConnectServer();
  }
}

void MiniGameButton::onConnectServer() { MiniGameController::getInstance().connectToServer(); }

void MiniGameButton::updateTaiXiuOverView(TaiXiuPhase phase, int seconds, TaiXiuSide side) {
  const auto& transport = SocketEV::getInstance();
  const std::string entry = transport.isMiniGame() ? kWithoutGame : transport.gameName;
  if (!ConfigLoader::getInstance().isGameEnabled(MiniGameController::kTaiXiu, entry)) return;
  if (phase == TaiXiuPhase::Betting) return badge_->setTime(seconds);
  if (phase == TaiXiuPhase::Result && side != TaiXiuSide::None) badge_->showResult(side == TaiXiuSide::Tai);
}

}  // namespace cardhall
