/*
 * Stages a game at the table: a call for each phase changes the title, the cards, the dealer's
 * mark and the stake controls, and BaCayGameViewMoney.cpp adds the stakes and results of the same
 * class. Phases change through showTitle, which stops the countdown and withdraws the pot offer,
 * so a phase that offers the pot must do so afterwards. Delayed steps run as actions on the view
 * or its sprites, and those on the view carry tags by which they can be stopped. A step that sets
 * the dealer's mark late asks the controller for the dealer when it fires, not when it is queued.
 */
#include "games/bacay_lieng_maubinh/bacay/view/BaCayGameView.h"

#include <random>

#include "core/CoreEvents.h"
#include "games/bacay_lieng_maubinh/bacay/view/BaCayBetRuler.h"
#include "games/bacay_lieng_maubinh/bacay/view/BaCayLook.h"
#include "games/bacay_lieng_maubinh/bacay/view/BaCayShowCardLayer.h"
#include "ui/Kit.h"
#include "ui/cheat/CheatEngine.h"
#include "ui/table/StartButton.h"

namespace cardhall {

namespace art {
constexpr char kBettingTitle[] = "contentUI/contentBaCay/text_datcucoj.png";
constexpr char kContestTitle[] = "contentUI/contentBaCay/thi-chuong.png";
constexpr char kResultTitle[] = "contentUI/contentBaCay/text_ketqua.png";
}  // namespace art

namespace {

constexpr int kTravellingMarkZ = 3;
constexpr int kTitleZ = 1000;
// Higher than the other orders set here and among the stakes, of which the pot chip's 2312 is the
// largest, so the peek layer's dimming covers them too.
constexpr int kPeekZ = 9999;

// The view runs several delayed actions at once and stops them by tag, so this value must differ
// from kPotEntryTag, kPotWinTag and kSideBetResultTag.
constexpr int kContestTag = 3674823;

constexpr float kMarkFlight = 0.5F;
constexpr float kContestTitleSeconds = 2;
constexpr float kContestSeconds = 2.5F;
constexpr float kContestAftermath = 0.5F;
constexpr float kDealStagger = 0.045F;
constexpr float kLinger = 0.1F;

constexpr Gold kTryOutBet = 20000;
constexpr Gold kTryOutBetStep = 1000;
constexpr int kTryOutBetSteps = 29;
constexpr int kTryOutDeal = 10;

// Null for a phase without a picture, such as Peeking or Over; showTitle then hides the title.
const char* getTitle(BaCayPhase phase) {
  switch (phase) {
    case BaCayPhase::Betting: return art::kBettingTitle;
    case BaCayPhase::Result: return art::kResultTitle;
    case BaCayPhase::Contest: return art::kContestTitle;
    default: return nullptr;
  }
}

}  // namespace

BaCayGameView::BaCayGameView() : BettingView(kBaCayBubbles) {
  deck_ = addAt(Sprite::create(deck::kSmallBack), getCenter());
  deck_->setScale(0.5F);
  deck_->setVisible(false);
  travellingMark_ = addChild(Sprite::create(art::kBaCayDealerMark), kTravellingMarkZ);
  travellingMark_->setVisible(false);

  addBettingControls();
  addPot();
  title_ = addAt(Sprite::create(), anchor::kCenter, getCenter() + Vec2{0, 110}, kTitleZ);
  peekLayer_ = addChild(make<BaCayShowCardLayer>(guarded(this, [this] { controller_.sendShowMyCard(); })), kPeekZ);
  // Has to follow the set-up above, since it reaches the title, ruler, peek layer, pot panel and
  // buttons.
  clearTable();

  // The ruler's steps depend on the player's gold, so a changed profile works them out again.
  CoreEvents::getInstance().profileChanged.connect(this, &BaCayGameView::updateBetRuler);
}

Ref<SeatView> BaCayGameView::createSeat(const st_PlayerFull& player, int position) {
  const int chair = player.seat;
  auto seat = make<BaCayDeck>(player, position, getSeating().isOwn(chair));
  seat->showSideBetOn(*sideBetLayer_);
  BaCaySideBetMenu& sideBet = seat->getSideBet();
  // A seat made after updateRoomInfo gets the current levels here, as that method reaches only the
  // seats present when it runs.
  sideBet.setBetExtraValue(controller_.getSideBetLevels());
  sideBet.offered.connect(this, [this, chair](int level) { controller_.sendInviteBetExtra(chair, level); });
  sideBet.accepted.connect(this, [this, chair] { controller_.sendResponseInviteBetExtra(chair, true); });
  return seat;
}

void BaCayGameView::showStt(std::optional<GameState> state) {
  // During a game the titles stand there.
  const bool isCovered = state == GameState::Playing || state == GameState::Revealing;
  BettingView::showStt(isCovered ? std::nullopt : state);
  if (state == GameState::Starting && controller_.canStart()) placeCountdownBesideStart();
}

void BaCayGameView::placeCountdownBesideStart() {
  // The status line runs between the two upper seats, so a countdown beside it would lie over the right one's gold;
  // level with the start button, which then stands below the status, it has the felt to itself.
  const Rect button = startButton_->getTransformToParent().apply(startButton_->getTouchRect());
  // For example, a status at x 400 that is 200 wide puts the countdown's left edge at 400 + 100 +
  // 40 = 540.
  countdown_->place(anchor::kLeft, {status_->getPosition().x + status_->getWidth() / 2 + 40, button.center().y});
}

void BaCayGameView::resetTableStt() {
  BettingView::resetTableStt();
  // During play the title, pot and side bets belong to the current phase, so they are cleared only
  // on an idle table.
  if (!controller_.isPlaying()) hideControls();
}

void BaCayGameView::clearTable() {
  showStt(std::nullopt);
  hideControls();
}

void BaCayGameView::hideControls() {
  showTitle(BaCayPhase::None);
  showChickenBtn(false, false);
  showBetExtra(false, false);
}

void BaCayGameView::showTitle(BaCayPhase phase) {
  stopCountdown();
  const char* picture = getTitle(phase);
  // A hide still pending from showTitleFor would otherwise take the new title away early.
  title_->stopAllActions();
  title_->setVisible(picture != nullptr);
  if (picture) {
    title_->setPicture(picture);
    // A watcher's status would lie over it.
    BettingView::showStt(std::nullopt);
  }

  potPanel_->setVisible(phase == BaCayPhase::Betting || phase == BaCayPhase::Peeking || phase == BaCayPhase::Result);
  // Every phase begins without the pot offer, so offerPot(true) has to come after showTitle, as it
  // does in betStart.
  offerPot(false);
  if (phase == BaCayPhase::Over) reloadAllPlayer();
}

void BaCayGameView::showTitleFor(BaCayPhase phase, float seconds) {
  showTitle(phase);
  title_->runAction(sequence(delay(seconds), setShown(false)));
}

void BaCayGameView::showDeckFor(float seconds) {
  deck_->stopAllActions();
  deck_->setVisible(true);
  deck_->runAction(sequence(delay(seconds), setShown(false)));
}

void BaCayGameView::setTime(int seconds) {
  if (const auto dealer = getPlayerByChair(controller_.getDealer())) {
    dealer->getProfile().runTimer(static_cast<float>(seconds), !controller_.isDealer());
  }
}

void BaCayGameView::setDealer(int chair) {
  // Ends a flight under way, so that its landing step cannot set the mark again later.
  travellingMark_->stopAllActions();
  travellingMark_->setVisible(false);
  for (const auto& seat : getSeats<BaCayDeck>()) seat->setIsDealer(seat->getChair() == chair);
}

void BaCayGameView::moveDealer(int from, int to) {
  const auto previous = getPlayerByChair(from);
  const auto next = getPlayerByChair(to);
  // Without both seats there is no path to fly along, so the mark appears at once.
  if (!previous || !next || from == to) return setDealer(to);

  // Takes the mark off every seat while it travels, and stops an earlier flight before a new one
  // begins.
  setDealer(kNoSeat);
  travellingMark_->setPosition(previous->getDealerIconPos());
  travellingMark_->setVisible(true);
  // The landing asks the controller again instead of using the target chair, so a dealer changed
  // within the half second still gets the mark.
  travellingMark_->runAction(
      sequence(moveTo(kMarkFlight, next->getDealerIconPos()), call([this] { setDealer(controller_.getDealer()); })));
}

void BaCayGameView::thiChuong(const std::vector<Draw>& draws) {
  enableStartButton(false);
  showStt(std::nullopt);
  showTitleFor(BaCayPhase::Contest, kContestTitleSeconds);
  showDeckFor(kLinger);
  for (const auto& [chair, card] : draws) {
    if (const auto seat = getPlayerByChair(chair)) seat->dealCard(card, deck_->getPosition(), 0);
  }

  const auto crown = [this] { setDealer(controller_.getDealer()); };
  stopActionByTag(kContestTag);
  // Counted from the call, the title goes after 2 s, the dealer is marked at 2.5 s, and the seats
  // reload at 3 s. The mark is set once more after the reload.
  runAction(
      sequence(after(kContestSeconds, crown), after(kContestAftermath, [this] { reloadAllPlayer(); }), call(crown)),
      kContestTag);
}

void BaCayGameView::startGame() {
  // A contest still running would otherwise reload the seats in the middle of the new deal.
  stopActionByTag(kContestTag);
  enableStartButton(false);
  showTitle(BaCayPhase::None);
  showStt(std::nullopt);
  reloadAllPlayer();
  setPot(0);
  setDealer(controller_.getDealer());

  SoundManager::playDealCard();
  // With a hand of three, the last card leaves after 2 * 0.045 = 0.09 s and the deck goes 0.1 s
  // later, at 0.19 s.
  showDeckFor((kBaCayHandSize - 1) * kDealStagger + kLinger);
  for (const int chair : getSeating().getChairs(SeatStatus::Playing)) {
    const auto seat = getPlayerByChair(chair);
    for (int round = 0; seat && round < kBaCayHandSize; ++round) {
      // The delay depends on the round alone, so all seats get their cards side by side. The cards
      // carry no value yet; receiveCard supplies the player's own.
      seat->dealCard(std::nullopt, deck_->getPosition(), static_cast<float>(round) * kDealStagger);
    }
  }
}

void BaCayGameView::receiveCard(const std::vector<MaybeCard>& cards, int seconds) {
  showTitle(BaCayPhase::Peeking);
  setTime(seconds);
  if (const auto own = getOwnSeat()) own->setCardValue(cards);
  showNanBai(cards);
}

void BaCayGameView::showNanBai(const std::vector<MaybeCard>& cards) {
  // The peek layer shows the same hand large, so the copies at the seat are put away.
  if (const auto own = getOwnSeat()) own->hideCards();
  // This also hides the peek layer, so it has to run before the layer is shown.
  showChickenBtn(false, false);
  // One who watches has no cards to peek at, nor any to show.
  if (controller_.isDealtIn()) peekLayer_->show(cards);
  for (const auto& seat : getSeats<BaCayDeck>()) seat->getSideBet().changeSttNotAccept();
  showBetExtra(false, false);
}

void BaCayGameView::setReady(int chair, bool isReady) {
  if (getSeating().isOwn(chair)) resetTableStt();
  if (const auto seat = getPlayerByChair(chair)) seat->onReady(isReady);
}

void BaCayGameView::endGame() {
  for (const auto& seat : getSeats()) seat->setViewer(false);
  clearTable();
  reloadAllPlayer();
}

void BaCayGameView::reloadAllPlayer() {
  for (const auto& seat : getSeats<BaCayDeck>()) seat->reload();
}

// Stops the tagged steps that would otherwise bring an old pot sum, payout or seat reload onto the
// newly described table.
void BaCayGameView::cancelDelayedSteps() {
  cancelAnnouncements();
  stopActionByTag(kContestTag);
  stopActionByTag(kPotEntryTag);
}

// A quick bet for trying the table out.
void BaCayGameView::onBetButtonClick() {
  std::mt19937 random(std::random_device{}());
  // The distribution includes both ends, so the bet runs from 20000 to 20000 + 29 * 1000 = 49000
  // in steps of 1000.
  controller_.sendBet(kTryOutBet + kTryOutBetStep * std::uniform_int_distribution(0, kTryOutBetSteps)(random));
}

void BaCayGameView::onTestBtnClicked() { CheatEngine::cheatCard(kTryOutDeal); }

void BaCayGameView::showSTTFirst() {
  countdown_->setVisible(true);
  resetTableStt();
}

void BaCayGameView::showCountdown(int seconds) {
  // Zero or less starts nothing and leaves a running countdown as it is.
  if (seconds >= 1) startCountdown(seconds);
}

void BaCayGameView::notiEndCards(const std::vector<MaybeCard>& cards, int chair) {
  if (controller_.getGameState() == GameState::Ended || getSeating().isOwn(chair)) return;
  if (const auto seat = getPlayerByChair(chair)) seat->layCards(cards);
}

}  // namespace cardhall
