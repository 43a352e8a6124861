/*
 * Turns the events of a game into calls on the seats, the chi board, the buttons and the effects.
 * A round goes from startGame() through the own seat's dealt signal to the arranging, where the
 * buttons follow the ready state, and notiEndGame() closes that phase. For each chi, showChiIdx()
 * must come before its compareChi() calls, because it resets the count and the total they share.
 * Seats are looked up by chair for each event, and an event for an absent seat is mostly passed
 * over.
 */
#include "games/bacay_lieng_maubinh/maubinh/view/BinhGameView.h"

#include "games/bacay_lieng_maubinh/maubinh/view/BinhChiBoard.h"
#include "games/bacay_lieng_maubinh/maubinh/view/BinhEffect.h"
#include "games/bacay_lieng_maubinh/maubinh/view/BinhOppDeck.h"
#include "games/bacay_lieng_maubinh/maubinh/view/BinhOwnerDeck.h"
#include "ui/Kit.h"
#include "ui/table/CountDownEffect.h"

namespace cardhall {

namespace art {
constexpr auto kReadyButton = "contentUI/contentBINH/v2/mb_btn_xepxong.png";
constexpr auto kUnreadyButton = "contentUI/contentBINH/v2/mb_btn_xeplai.png";
constexpr auto kSwapButton = "contentUI/contentBINH/v2/btnSwap.png";
constexpr auto kTestButton = "contentUI/common/ulti/chip1.png";
}  // namespace art

namespace {

constexpr int kSeatZ = 2;

constexpr auto kButtonTimer = "buttons";
constexpr auto kStatusTimer = "status";
constexpr float kButtonPause = 0.5F;
constexpr float kStatusPause = 0.5F;

}  // namespace

BinhGameView::BinhGameView() : BettingView(kCommonBubbles) {
  addButtons();
  chiBoard_ = addAt(BinhChiBoard::create(), anchor::kBottomLeft, {10, 10});
}

void BinhGameView::addButtons() {
  const auto menu = addMenu(*this, priority::kTableButton);
  const auto add = [&](const char* picture, Vec2 anchorPoint, Vec2 position, const Callback& onClick) {
    const auto click = [onClick] {
      SoundManager::playButtonClick();
      onClick();
    };
    const auto button = ButtonUtil::createButtonWithImage(picture, color::kGrey, guarded(this, click));
    // Greyed while it waits for the server.
    button->setDisabledLook(button->getPressedLook());
    return menu->addAt(button, anchorPoint, position);
  };
  const auto declare = [this](bool isReady) {
    // The request goes first, because holdWhileAwaited() asks the controller whether an answer is
    // pending.
    controller_.requestReady(isReady);
    holdWhileAwaited();
  };
  const Vec2 corner{getWidth() - 10, 10};
  readyButton_ = add(art::kReadyButton, anchor::kBottomRight, corner, [declare] { declare(true); });
  unreadyButton_ = add(art::kUnreadyButton, anchor::kBottomRight, corner, [declare] { declare(false); });
  // The swap button is placed from the ready button's box, so that one has to be in place already.
  const Rect ready = readyButton_->getBoundingBox();
  swapButton_ =
      add(art::kSwapButton, anchor::kRight, {ready.left() - 25, ready.center().y}, [this] { btnSwapOnClick(); });
  hideControl();
}

Ref<SeatView> BinhGameView::createSeat(const st_PlayerFull& player, int position) {
  // The seating's position number is taken as an MBLocation and also picks the corner below, so
  // both must keep the order own, left, top, right.
  const auto location = static_cast<MBLocation>(position);
  const Ref<BinhDeck> seat = location == MBLocation::Own ? createOwnSeat(player) : make<BinhOppDeck>(player, location);
  const std::array<Vec2, 4> corners{{{getWidth() / 3, 0},
                                     {10, getHeight() / 3},
                                     {getWidth() * 2 / 5 - 90, getHeight() - seat->getHeight() - 10},
                                     {getWidth() - seat->getWidth() - 40, getHeight() / 3}}};
  seat->place(anchor::kBottomLeft, corners[position]);
  seat->setZOrder(kSeatZ);
  return seat;
}

Ref<BinhDeck> BinhGameView::createOwnSeat(const st_PlayerFull& player) {
  const auto seat = make<BinhOwnerDeck>(player);
  seat->dealt.connect(this, &BinhGameView::onOwnCardsDealt);
  // The own seat reports straight to the board, which the constructor has already made.
  seat->judged.connect(chiBoard_.get(), &BinhChiBoard::onUpdateChiResult);
  return seat;
}

std::vector<Ref<BinhDeck>> BinhGameView::getPlayingSeats() {
  auto seats = getSeats<BinhDeck>();
  // Leaves out those who only watch, since their seats have no part in the deal or the comparison.
  std::erase_if(seats,
                [this](const auto& seat) { return getSeating().getStatus(seat->getChair()) != SeatStatus::Playing; });
  return seats;
}

std::vector<Ref<BinhDeck>> BinhGameView::getComparingSeats() {
  auto seats = getPlayingSeats();
  std::erase_if(seats, [](const auto& seat) { return seat->isSpecial(); });
  return seats;
}

MBPlayerCardLogic BinhGameView::getOwnHand() {
  // Without a seat of one's own the result is an empty hand, which is not complete.
  const auto seat = getSeat<BinhDeck>(getSeating().getOwnChair());
  return seat ? seat->getHand() : MBPlayerCardLogic();
}

void BinhGameView::clearTable() {
  enableStartButton(false);
  stopCountdown();
  // A status still due from the last deal would otherwise appear on the cleared table.
  unschedule(kStatusTimer);
  hideControl();
  chiBoard_->setVisible(false);
  BinhEffect::hideChiIdx(*this);
  for (const auto& seat : getSeats<BinhDeck>()) seat->reload();
}

void BinhGameView::setUserView(int chair) {
  if (const auto seat = getSeat(chair)) seat->setViewer(true);
}

void BinhGameView::showCountdown(int seconds) {
  if (seconds < 1) return;
  countdown_->setVisible(true);
  startCountdown(seconds);
}

void BinhGameView::autoStartGame(int seconds) {
  countdown_->setVisible(true);
  BettingView::autoStartGame(seconds);
}

void BinhGameView::startGame(int seconds, const std::vector<MaybeCard>& ownCards) {
  clearTable();
  showCountdown(seconds);
  // The clock is started and then hidden, so it runs on during the deal, and showSTTFirst()
  // reveals it later. The order matters because showCountdown() makes it visible.
  countdown_->setVisible(false);
  showStt(std::nullopt);
  SoundManager::playDealCard();
  for (const auto& seat : getPlayingSeats()) {
    // The opponents' empty lists are filled up with thirteen backs by the seat.
    seat->deal(getSeating().isOwn(seat->getChair()) ? ownCards : std::vector<MaybeCard>(), getCenter());
  }
}

void BinhGameView::onOwnCardsDealt() {
  // The buttons and the status both appear half a second after the deal ends, each on its own
  // timer, so that either can be cancelled without the other.
  updateBtnReady(false);
  scheduleOnce(kStatusTimer, kStatusPause, [this] { showSTTFirst(); });
}

void BinhGameView::showSTTFirst() {
  countdown_->setVisible(true);
  resetTableStt();
}

void BinhGameView::setReady(int chair, bool isReady) {
  const auto seat = getSeat<BinhDeck>(chair);
  const bool isOwn = getSeating().isOwn(chair);
  // One's own ready state means nothing before the cards are there, and passing it on would bring
  // up the buttons. Opponents are not held to this.
  if (!seat || (isOwn && !seat->hasCards())) return;
  seat->onReady(isReady);
  if (!isOwn) return;
  updateBtnReady(isReady);
  showSTTFirst();
}

// The pause keeps a double tap from undoing the first.
void BinhGameView::updateBtnReady(bool isReady) {
  // This also cancels a change that is still waiting, so of two quick calls only the last one
  // shows its buttons.
  hideControl();
  scheduleOnce(kButtonTimer, kButtonPause, [this, isReady] {
    unreadyButton_->setVisible(isReady);
    readyButton_->setVisible(!isReady);
    swapButton_->setVisible(!isReady);
    // An answer may have come, or a request gone out, during the pause, so the greying is worked
    // out again as the buttons appear.
    holdWhileAwaited();
  });
}

void BinhGameView::holdWhileAwaited() {
  // A pending Ready holds the own seat and greys both the ready and the swap button. A pending
  // UnReady greys only its own button.
  const bool isDeclaring = controller_.isAwaited(MBCommand::Ready);
  if (const auto seat = getSeat<BinhOwnerDeck>(getSeating().getOwnChair())) seat->hold(isDeclaring);
  readyButton_->setEnabled(!isDeclaring);
  swapButton_->setEnabled(!isDeclaring);
  unreadyButton_->setEnabled(!controller_.isAwaited(MBCommand::UnReady));
}

void BinhGameView::hideControl() {
  unschedule(kButtonTimer);
  for (const auto& button : {readyButton_, unreadyButton_, swapButton_}) button->setVisible(false);
}

void BinhGameView::btnSwapOnClick() {
  if (const auto seat = getSeat<BinhOwnerDeck>(getSeating().getOwnChair())) seat->swapChi();
  updateBtnReady(false);
}

void BinhGameView::notiEndGame() {
  // When arranging ends within the pause after the deal, the delayed status must not come up over
  // the comparison.
  unschedule(kStatusTimer);
  showStt(std::nullopt);
  stopCountdown();
  hideControl();
  for (const auto& seat : getPlayingSeats()) seat->notiEndGame();
}

void BinhGameView::dealCard(const std::vector<MaybeCard>& cards, int chair) {
  if (const auto seat = getSeat<BinhDeck>(chair)) seat->setCards(cards);
}

void BinhGameView::openChiIdx(int chair, MBChi chi) {
  if (const auto seat = getSeat<BinhDeck>(chair)) seat->turnUpChi(chi);
}

void BinhGameView::updateMaubinh(int chair, MBHandKind kind) {
  const auto seat = getSeat<BinhDeck>(chair);
  if (seat && kind != MBHandKind::Ordinary) seat->showCompareBinh(kind);
}

void BinhGameView::compareBai(bool isAboutSpecialHands) {
  for (const auto& seat : getPlayingSeats()) seat->compareBai(isAboutSpecialHands);
}

void BinhGameView::showChiIdx(MBChi chi) {
  // Both belong to one chi. If they were carried over, compareChi() would not open the first
  // chair's row, and its total would include the last chi.
  comparisonCount_ = 0;
  comparisonTotal_ = 0;
  // A late watcher's notice lies where the top seat's marks go.
  showStt(std::nullopt);
  for (const auto& seat : getComparingSeats()) {
    // The first chi darkens whole hands, and openChi() brightens the row in play. Each later chi
    // returns the row before it: Middle closes Bottom, and Top closes Middle.
    if (chi == MBChi::Bottom) {
      seat->shadowAllCards();
    } else {
      seat->closeChi(chi == MBChi::Top ? MBChi::Middle : MBChi::Bottom);
    }
  }
  BinhEffect::showChiIdx(*this, chi);
}

void BinhGameView::compareChi(MBChi chi, Gold amount, int result, int chairA, int chairB) {
  if (const auto seat = getSeat<BinhDeck>(chairA)) {
    // The sign comes from the result and the size from the amount. With results 1, -1, 1 and
    // amounts of 200, 100 and 300 the total is 200 - 100 + 300 = 400. Count and total are not kept
    // by chair, so chairA must stay the same throughout a chi.
    comparisonTotal_ = addGold(comparisonTotal_, result * std::abs(amount));
    if (++comparisonCount_ == 1) seat->openChi(chi);
    const auto opponents = std::ranges::count_if(getComparingSeats(), [&](const auto& other) { return other != seat; });
    // The total waits for the last opponent. With four seats comparing, it appears on the third
    // call.
    if (comparisonCount_ == opponents) seat->showChiMoney(chi, comparisonTotal_);
  }
  if (const auto seat = getSeat<BinhDeck>(chairB)) {
    seat->openChi(chi);
    seat->showChiMoney(chi, amount);
    // Win or loss is marked only on the player's own opponents. The result is chairA's, so it is
    // turned round for chairB.
    if (getSeating().isOwn(chairA) && chairB != chairA) seat->showChiOutcome(-result);
  }
}

void BinhGameView::removeAllCompareChiEffect() {
  BinhEffect::hideChiIdx(*this);
  // The top chi is the last one compared, and no later showChiIdx() closes it.
  for (const auto& seat : getComparingSeats()) seat->closeChi(MBChi::Top);
}

void BinhGameView::xapChi(int chair, const std::vector<Gold>& amounts) {
  SoundManager::playEatCard();
  Gold total = 0;
  bool isScooped = false;
  for (int other = 0; other < getSeating().getChairCount(); ++other) {
    // Amounts are seen from `chair`. For chair 0 and {0, 600, -300, 0}, chair 1 floats -600 and
    // gets the badge, chair 2 floats +300, and chair 0 floats the total of 300 with a badge of its
    // own, since one amount is negative.
    const Gold amount = entryFor(amounts, other);
    if (other == chair || amount == 0) continue;
    total += amount;
    isScooped |= amount < 0;
    const auto seat = getSeat<BinhDeck>(other);
    if (seat) BinhEffect::effectMoneyChi(*seat, -amount);
    if (seat && amount > 0) BinhEffect::effectSap3Chi(*seat);
  }
  const auto seat = getSeat<BinhDeck>(chair);
  if (!seat) return;
  BinhEffect::effectMoneyChi(*seat, total);
  // Once the game has ended the chair's own badge is left out, though its total still floats.
  if (isScooped && controller_.getGameState() != GameState::Ended) BinhEffect::effectSap3Chi(*seat);
}

void BinhGameView::summary() {
  SoundManager::playEndGame();
  BinhEffect::hideChiIdx(*this);
  BinhEffect::endGame();
  chiBoard_->setVisible(false);
}

void BinhGameView::settle(int chair, Gold amount, Gold amountAfterFee) {
  const auto seat = getSeat<BinhDeck>(chair);
  if (!seat) return;
  seat->showFinalLayout();
  // The profile receives the amount after the fee, while the number that floats up is the one
  // before it.
  seat->getProfile().addChip(amountAfterFee, true);
  BinhEffect::effectMoneyChi(*seat, amount);
}

void BinhGameView::endGame() {
  clearTable();
  // Undoes the dimming from setUserView() on every seat, so that watchers look like the others
  // between games.
  for (const auto& seat : getSeats()) seat->setViewer(false);
}

void BinhGameView::initBtnTest() {
  addMenu(*this, priority::kTableButton)
      ->addAt(ButtonUtil::createButtonWithImage(art::kTestButton, [] {}), anchor::kBottomRight, {getWidth() - 10, 100});
}

void BinhGameView::testCard() {
  for (int id = 0; id < Card::kDeckSize; ++id) {
    addAt(CardSprite::create(kMBDeck, Card::fromId(id)), {100, 100})->setCardStatus(true);
  }
}

}  // namespace cardhall
