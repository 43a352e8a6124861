/*
 * Turns the events of a Chan game into card flights, seat clocks and the state of the pile and the
 * start button. A game runs from gameStart through the dealing effect and the draw for the first
 * player to the turns, and endGame clears the table. turnChair_ remembers whose clock to stop when
 * the turn passes on, and lastCard_ the card that an eat is checked against. The notify methods
 * for throws, eats and draws first land the cards still in the air, then let the seat concerned
 * move its own.
 */
#include "games/phom_chan/chan/view/ChanView.h"

#include "games/phom_chan/chan/rules/ChanRules.h"
#include "games/phom_chan/chan/view/ChanCardPool.h"
#include "games/phom_chan/chan/view/ChiaBaiEffect.h"
#include "ui/Kit.h"
#include "ui/table/StartButton.h"

namespace cardhall {

namespace art {
constexpr char kReplay[] = "contentChan/btn_chia_lai.png";
}

namespace {

constexpr TableLook kLook{.leaveTips = {.asked = "chan_leave_asked", .withdrawn = "chan_leave_withdrawn"},
                          .bubbleStyles = kCommonBubbles,
                          .hasMiniGame = false,
                          .hasChat = false,
                          .marksRegisteredLeave = true,
                          .isSilent = true};

// From the bottom up: the pile at 50, the other seats at 60, the own seat at 100 and the dealing
// effect over them at 150.
constexpr int kFriendZ = 60;
constexpr int kOwnZ = 100;
constexpr int kPileZ = 50;
constexpr int kDealingZ = 150;
constexpr int kButtonsPriority = -1000;
constexpr char kCountDown[] = "count_down";

}  // namespace

ChanView::ChanView() : GameView(kLook), controller_(*this) {
  const Size window = getContentSize();
  startButton_->setPosition({0, 0.42F * window.height});

  pile_ = addAt(ChanCardPool::create(guarded(this, &ChanView::bocLoc)), anchor::kCenter, getCenter(), kPileZ);
  // Stays hidden until notifyUpdateMyCard brings the own hand.
  pile_->setVisible(false);

  const auto menu = addMenu(*this, kButtonsPriority, zorder::kTopBar);
  replay_ =
      menu->addAt(ButtonUtil::createButtonWithImage(art::kReplay, color::kGrey, guarded(this, &ChanView::onChiaBai)),
                  anchor::kTopRight, {0.8F * window.width, 0.95F * window.height});

  dealing_ = addAt(ChiaBaiEffect::create(*this), {});
  dealing_->setZOrder(kDealingZ);
}

ChanView::~ChanView() = default;

Ref<MyPlayerArea> ChanView::getOwnArea() const { return getSeat<MyPlayerArea>(controller_.getSeating().getOwnChair()); }

int ChanView::getLocation(int chair) {
  return getSeating().validChair(chair) ? getSeating().getPosition(chair) : kNoSeat;
}

Ref<SeatView> ChanView::createSeat(const st_PlayerFull& player, int position) {
  Ref<ChanPlayerArea> area;
  if (getSeating().isOwn(player.seat)) {
    area = make<MyPlayerArea>(player, *this);
    area->setZOrder(kOwnZ);
  } else {
    area = make<FriendPlayerArea>(player, *this, position);
    area->setZOrder(kFriendZ);
  }
  area->resetUI();
  return area;
}

void ChanView::checkShowButtonStart(int fewestSeats) {
  const Seating& seating = getSeating();
  bool isShown = false;
  if (controller_.mayAskToStart()) {
    if (seating.countSeated() < fewestSeats) return;
    isShown = true;
  }
  // Touches the button only on a change, so isStartShown_ has to match what is on screen;
  // onStartButtonClick resets it because the button hides itself.
  if (isShown == isStartShown_) return;
  isStartShown_ = isShown;
  enableStartButton(isShown);
}

void ChanView::onStartButtonClick() {
  // The button has hidden itself. Should no game begin, it comes back once the server has let the start lapse.
  isStartShown_ = false;
  askToStart();
}

void ChanView::startTimer(int chair, int seconds) {
  if (const auto area = getArea(chair)) {
    // Ends a clock that may still run on this seat before the new one starts.
    area->getProfile().endTimer();
    area->getProfile().runTimer(static_cast<float>(seconds), false, 0);
  }
}

void ChanView::stopTimer(int chair) {
  if (const auto area = getArea(chair)) area->getProfile().endTimer();
}

void ChanView::showFoul(int chair, int foul) {
  const auto area = getArea(chair);
  if (foul == 0 || !area) return;
  const std::string key = ChanRules::getFoulTextKey(foul);
  area->getProfile().showStatus(key.empty() ? "" : ConfigLoader::CFS(key));
}

void ChanView::gameStart(int seconds) {
  lastCard_ = {};
  checkShowButtonStart();
  dealing_->startChiaBai(controller_.getFirstDealer());
  // Has to come before turnChair_ is overwritten, or the clock of the earlier turn could no longer
  // be found.
  stopTimer(turnChair_);
  turnChair_ = controller_.getFirstDealer();
  secondsLeft_ = seconds;
  // Counts unseen while the cards are dealt. If 20 seconds are given and 6 ticks pass,
  // showCountDownWaitBocCai starts the visible clock at 14; the count stops at 0.
  schedule(kCountDown, 1.0F, guarded(this, [this](float) { countDown(); }));
}

void ChanView::countDown() { secondsLeft_ = std::max(secondsLeft_ - 1, 0); }

void ChanView::showCountDownWaitBocCai() {
  startTimer(turnChair_, secondsLeft_);
  unschedule(kCountDown);
}

void ChanView::sendBocCai() {
  controller_.sendBocCai();
  if (getSeating().getOwnStatus() != SeatStatus::Playing) return;
  if (const auto own = getOwnArea()) own->getHand().reloadRotationAllCard();
}

void ChanView::offerBocCaiAgain() { dealing_->updateDrawButton(); }

void ChanView::notifyBocCai(ChanCard card, int firstPlayer) {
  stopTimer(turnChair_);
  dealing_->bocCaiSucc(firstPlayer, card);
}

void ChanView::changeTurn(int chair, int seconds, bool mayDraw, bool /*mayChiu*/) {
  stopTimer(turnChair_);
  turnChair_ = chair;
  startTimer(chair, seconds);
  // The pile can be drawn from only on the player's own turn, and then only if mayDraw says so.
  if (getSeating().isOwn(chair)) {
    pile_->setCanBoc(mayDraw);
  } else {
    pile_->setCanBoc(false);
  }
}

void ChanView::landFlights() {
  for (int chair = 0; chair < getSeating().getChairCount(); ++chair) {
    if (const auto area = getArea(chair)) area->landFlights();
  }
}

void ChanView::notifyThrowCard(int thrower, int receiver, ChanCard card, int foul) {
  // A card joins its row only on landing, so earlier flights are finished before this throw asks
  // the row for its next place.
  landFlights();
  const auto area = getArea(thrower);
  if (!area) return;
  area->throwCard(card, receiver);
  showFoul(thrower, foul);
}

void ChanView::notifyGetCard(int from, int taker, ChanCard taken, ChanCard own, int seconds, int foul) {
  // The taken card may still be flying to its row. Unless it lands first, ChanPlayerArea::getCard
  // does not find it there and the eat is not shown.
  landFlights();
  const auto area = getArea(taker);
  if (!area) return;
  area->getCard(taken, own, from);
  showFoul(taker, foul);
  startTimer(taker, seconds);
  pile_->setCanBoc(false);
}

void ChanView::notifyBocLoc(int chair, ChanCard card, int seconds) {
  // Closed before the seat is looked up, so the pile takes no further draw even if that seat is
  // missing.
  pile_->setCanBoc(false);
  landFlights();
  const auto area = getArea(chair);
  if (!area) return;
  area->bocLoc(card, pile_->getPositionToWorld());
  startTimer(chair, seconds);
}

void ChanView::notifyU(int chair, int seconds) {
  stopTimer(turnChair_);
  turnChair_ = chair;
  startTimer(chair, seconds);
}

void ChanView::notifyHoa() { stopTimer(turnChair_); }

void ChanView::notifyUpdateMyCard(const std::vector<ChanCard>& cards) {
  const auto own = getOwnArea();
  // With no seat of one's own there is no hand to show, and the pile stays as it is.
  if (!own) return;
  own->updateHandCard(cards);
  pile_->setVisible(true);
  pile_->setCanBoc(false);
}

void ChanView::endGame() {
  // Needs turnChair_, which is cleared only further down.
  stopTimer(turnChair_);
  unschedule(kCountDown);
  for (int chair = 0; chair < getSeating().getChairCount(); ++chair) {
    if (const auto area = getArea(chair)) area->newGame();
  }
  pile_->setVisible(false);
  pile_->setCanBoc(false);
  dealing_->clear();
  turnChair_ = kNoSeat;
  lastCard_ = {};
}

void ChanView::onChiaBai() {
  // Replays the dealing effect alone, and only once a first dealer is known; clocks and turn stay
  // as they are.
  if (controller_.getFirstDealer() != kNoSeat) dealing_->startChiaBai(controller_.getFirstDealer());
}

}  // namespace cardhall
