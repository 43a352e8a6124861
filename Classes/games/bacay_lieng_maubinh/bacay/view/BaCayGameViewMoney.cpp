// The money side of the table: the bet, the side pot, the side bets and what they come to.
#include "games/bacay_lieng_maubinh/bacay/view/BaCayBetRuler.h"
#include "games/bacay_lieng_maubinh/bacay/view/BaCayGameView.h"
#include "games/bacay_lieng_maubinh/bacay/view/BaCayLook.h"
#include "games/bacay_lieng_maubinh/bacay/view/BaCayShowCardLayer.h"
#include "ui/Kit.h"
#include "ui/effects/CommonEffect.h"
#include "ui/effects/CommonTip.h"
#include "ui/widgets/NumberLabelUtil.h"

namespace cardhall {

namespace art {
constexpr char kSideBetBackdrop[] = "contentUI/contentBaCay/bg_danhbien.png";
constexpr char kSideBetButton[] = "contentUI/contentBaCay/button_danhbien.png";
constexpr char kPotPanel[] = "contentUI/contentBaCay/bg_ga.png";
constexpr char kPotButton[] = "contentUI/contentBaCay/btn_ga2.png";
constexpr char kPotButtonOff[] = "contentUI/contentBaCay/btn_ga2_d.png";
constexpr char kPotChip[] = "contentUI/common/ulti/chip1.png";
}  // namespace art

namespace {

constexpr int kPotZ = 1;
constexpr int kControlZ = 1000;
// One above the side bet layer, so the backdrop does not cover the button that also closes it.
constexpr int kSideBetButtonZ = 1001;
constexpr int kPotEntryZ = 1150;
constexpr int kPotChipZ = 2312;

constexpr int kPotWinTag = 23423;
constexpr int kSideBetResultTag = 346457;

constexpr float kPotCountSeconds = 0.3F;
constexpr float kPotFlight = 0.5F;
constexpr float kResultTitleSeconds = 3;
// Both delays count from the announcing call. The pot's chip leaves at 2 s and lands at 2.5 s,
// before the side bets follow at 4 s.
constexpr float kPotWinDelay = 2;
constexpr float kSideBetResultDelay = 4;

constexpr int kChipsPerEntry = 5;
constexpr int kChipsWonPerEntrant = 4;
// The dealer takes no side bets, so they need two others.
constexpr int kLeastForSideBets = 3;

// A point 15 above the seat's lower edge: with a height of 100 it lies 35 below the centre.
Vec2 getChipsPosition(const BaCayDeck& seat) { return seat.getCenterOnTable() + Vec2{0, 15 - seat.getHeight() / 2}; }

void flyChips(int count, Vec2 from, Vec2 to) { CommonEffect::createFlyCoinEffect(count, from, to, 0.75F, 4, 0.1F); }

void playOwnResult(const BaCayHandResult& result) {
  // A lost hand has its own sound and skips the chips' sound, which follows either kind of win.
  if (!result.won) return SoundManager::playMom();
  if (result.points == kBaCayTopPoints) {
    SoundManager::playU();
  } else {
    SoundManager::playWin();
  }
  SoundManager::playGetChip();
}

}  // namespace

void BaCayGameView::addBettingControls() {
  ruler_ = addChild(make<BaCayBetRuler>(), kControlZ);
  ruler_->confirmed.connect(this, [this](int, Gold bet) {
    // Only a request that was really sent changes what is awaited, so only then do the buttons
    // need another look.
    if (controller_.sendBet(bet)) updateStakeButtons();
  });

  // Over the ruler, which would otherwise hide an offer from the seat on the right.
  sideBetLayer_ = addChild(Layer::create(), kControlZ);
  sideBetBackdrop_ = sideBetLayer_->addAt(Sprite::create(art::kSideBetBackdrop), anchor::kBottom, {getWidth() / 2, 0});
  // Stretches the picture to the full height: 180 in a view of 720 gives a scale of 4. The lower
  // bound of 1 keeps a picture without height from dividing by zero.
  sideBetBackdrop_->setScaleY(getHeight() / std::max(sideBetBackdrop_->getHeight(), 1.F));

  sideBetButton_ = ButtonUtil::createButtonWithImage(art::kSideBetButton, color::kGrey,
                                                     guarded(this, &BaCayGameView::onBetExtraBtnClicked));
  addMenu(*this, kMenuTouchPriority, kSideBetButtonZ)
      ->addAt(sideBetButton_, anchor::kBottomRight, {getWidth() - 10, 2});
}

void BaCayGameView::addPot() {
  potPanel_ = addAt(Sprite::create(art::kPotPanel), anchor::kCenter, getCenter() + Vec2{0, 45}, kPotZ);
  potLabel_ = potPanel_->addAt(NumberLabelUtil::create(0, 40), potPanel_->getCenter() + Vec2{20, 0});
  potLabel_->setEnableAnimation(true);
  potLabel_->setAnimationTime(kPotCountSeconds);

  potButton_ = ButtonUtil::createButtonWithImage(art::kPotButton, color::kGrey,
                                                 guarded(this, &BaCayGameView::onChickenBtnClicked));
  potButton_->setDisabledLook(Sprite::create(art::kPotButtonOff));
  // The button's menu hangs on the panel, so whenever showTitle hides the panel the button goes
  // with it.
  addMenu(*potPanel_)->addAt(potButton_, anchor::kTop, {potPanel_->getWidth() / 2, -5});
}

void BaCayGameView::updateRoomInfo() {
  for (const auto& seat : getSeats<BaCayDeck>()) seat->getSideBet().setBetExtraValue(controller_.getSideBetLevels());
  updateBetRuler();
}

void BaCayGameView::updateBetRuler() {
  const auto own = getOwnSeat();
  // Someone without a seat has no gold to measure the steps by, so the limits are asked without an
  // amount.
  ruler_->setBets(controller_.getBetLimits().getSteps(own ? std::optional(own->getProfile().getChip()) : std::nullopt));
}

void BaCayGameView::betStart(int seconds) {
  // Without a positive time the dealer's ring is left as it is.
  if (seconds > 0) setTime(seconds);
  showTitle(BaCayPhase::Betting);
  // The dealer places no bet and gets only the pot button; the offer has to come after showTitle,
  // which withdraws it. Someone who was not dealt in gets neither the pot nor the ruler.
  if (controller_.isDealer()) return offerPot(true);
  if (!controller_.isDealtIn()) return;
  showBetExtra(false, false);
  updateStakeButtons();
  ruler_->setVisible(true);
  peekLayer_->hide();
  deck_->setVisible(false);
}

void BaCayGameView::showChickenBtn(bool mayJoinPot, bool maySideBet) {
  ruler_->setVisible(false);
  peekLayer_->hide();
  // With two playing, the dealer and one other, nobody is left to bet against, so the button stays
  // hidden whatever the caller allows.
  sideBetButton_->setVisible(maySideBet && controller_.numPlaying() >= kLeastForSideBets);
  sideBetButton_->setEnabled(sideBetButton_->isVisible());
  offerPot(mayJoinPot);
}

// Keeps the offer apart from the state of the request, so that once an answer has come
// updateStakeButtons can enable the button again if the offer still stands.
void BaCayGameView::offerPot(bool isOffered) {
  isPotOffered_ = isOffered;
  updateStakeButtons();
}

// Works out both buttons afresh from what the controller awaits, so it can be called at any time
// and any number of times. It has to run whenever a request is sent or answered.
void BaCayGameView::updateStakeButtons() {
  ruler_->setConfirmEnabled(!controller_.isAwaited(BaCayCommand::Bet));
  potButton_->setEnabled(isPotOffered_ && !controller_.isAwaited(BaCayCommand::JoinChicken));
}

void BaCayGameView::showTooLittleGold() {
  if (const auto own = getOwnSeat()) CommonTip::showStringTip(ConfigLoader::CFS("t_m2"), own->getCenterOnTable());
}

void BaCayGameView::onChickenBtnClicked() {
  const auto own = getOwnSeat();
  // The dealer joins without the gold check; anyone else must have a seat that can afford the
  // stake.
  if (controller_.isDealer() || (own && own->canAfford(controller_.getPotStake()))) {
    if (controller_.sendJoinChicken()) updateStakeButtons();
  } else {
    showTooLittleGold();
  }
}

Vec2 BaCayGameView::getPotChipsPosition() const { return potPanel_->getPosition() + Vec2{-50, 0}; }

void BaCayGameView::setPot(Gold pot) { potLabel_->setNumber(pot); }

void BaCayGameView::notiPlayerJoinChicken(int chair, Gold pot) {
  // Once the player is in, the button says so at once.
  if (getSeating().isOwn(chair)) isPotOffered_ = false;
  // Comes before the seat is looked up, so the button is brought up to date even when the entrant
  // has no seat.
  updateStakeButtons();
  const auto seat = getPlayerByChair(chair);
  if (!seat) return;
  seat->payStake(controller_.getPotStake());
  SoundManager::playGetChip();
  flyChips(kChipsPerEntry, getChipsPosition(*seat), getPotChipsPosition());
  addAt(Sprite::create(art::kBaCayPotMark), anchor::kCenter, seat->getCenterOnTable(), kPotEntryZ)
      ->runAction(sequence(eased(ease::inOut(2), moveTo(kPotFlight, getCenter())), removeSelf()));

  // The new pot sum and the seat's mark wait for the flying mark to land. The seat is looked up
  // again because the entrant may have left during the half second; the pot is updated even then.
  const auto arrive = [this, chair, pot] {
    setPot(pot);
    if (const auto entrant = getPlayerByChair(chair)) entrant->joinChicken();
  };
  runAction(after(kPotFlight, arrive), kPotEntryTag);
}

void BaCayGameView::onBetExtraBtnClicked() {
  // The backdrop's visibility serves as the open state, so a second click closes what the first
  // one opened.
  if (sideBetBackdrop_->isVisible()) return showBetExtra(false, false);
  if (!openSideBetsIfAffordable()) showTooLittleGold();
}

bool BaCayGameView::openSideBetsIfAffordable() {
  const auto own = getOwnSeat();
  const auto& levels = controller_.getSideBetLevels();
  // Only the first level is compared with the player's gold. Without an own seat, or before any
  // levels are known, nothing is checked and the side bets open.
  if (own && !levels.empty() && !own->canAfford(levels.front())) return false;
  showBetExtra(true, true);
  return true;
}

// The two flags are separate, so the level buttons can be shown without the dimming that marks the
// side bets as opened by the player.
void BaCayGameView::showBetExtra(bool isShown, bool dimsTable) {
  sideBetBackdrop_->setVisible(dimsTable);
  for (const int chair : getSeating().getChairs(SeatStatus::Playing)) {
    const auto seat = getPlayerByChair(chair);
    // Neither the player nor the dealer can be an opponent in a side bet, so their menus are left
    // alone.
    if (!seat || getSeating().isOwn(chair) || chair == controller_.getDealer()) continue;
    if (isShown) {
      seat->getSideBet().showBetExtraView();
    } else {
      seat->getSideBet().hideBetExtraView();
    }
  }
}

void BaCayGameView::gameResult(const BaCayHandResult& dealer, BaCayDealerMark mark,
                               const std::vector<BaCayHandResult>& players) {
  showTitleFor(BaCayPhase::Result, kResultTitleSeconds);
  // The player may still be peeking when the result arrives, and the layer would cover it.
  peekLayer_->hide();
  if (const auto seat = getPlayerByChair(dealer.chair)) {
    seat->getProfile().endTimer();
    seat->showEndGameChuong(dealer, mark);
    // The dealer's own sound depends on the sign of the payout, while the others' goes by whether
    // the hand won.
    if (getSeating().isOwn(dealer.chair) && dealer.payout.effect > 0) SoundManager::playGetChip();
  }
  for (const auto& result : players) {
    const auto seat = getPlayerByChair(result.chair);
    if (!seat) continue;
    if (getSeating().isOwn(result.chair)) playOwnResult(result);
    seat->showEndGame(result);
  }
}

void BaCayGameView::announcePotWin(int chair, const BaCayPotWin& win) {
  // The win is captured by value, as the step runs two seconds after this call has returned.
  runAction(after(kPotWinDelay, [this, chair, win] { animWinChicken(chair, win); }), kPotWinTag);
}

void BaCayGameView::announceSideBets(const BaCaySideBetPayouts& payouts) {
  runAction(after(kSideBetResultDelay, [this, payouts] { betExtraResult(payouts); }), kSideBetResultTag);
}

// Both announcements run as actions on the view, so stopping them by tag before they fire leaves
// the pot and the seats untouched.
void BaCayGameView::cancelAnnouncements() {
  stopActionByTag(kPotWinTag);
  stopActionByTag(kSideBetResultTag);
}

void BaCayGameView::animWinChicken(int chair, const BaCayPotWin& win) {
  const auto seat = getPlayerByChair(chair);
  if (!seat) return;
  const auto chip = addAt(Sprite::create(art::kPotChip), anchor::kCenter, getCenter() + Vec2{-50, 0}, kPotChipZ);
  chip->setScale(0.65F);
  chip->runAction(sequence(moveTo(kPotFlight, seat->getCenterOnTable()), removeSelf()));
  setPot(0);
  seat->chickenWin(win.payout);
  // Limited to the number of chairs before the cast, so that a large count neither overflows an
  // int nor floods the table with chips. Three entrants make 3 * 4 = 12 chips.
  const int entrants = static_cast<int>(std::min<Gold>(win.entrants, kBaCayChairCount));
  flyChips(entrants * kChipsWonPerEntrant, getPotChipsPosition(), getChipsPosition(*seat));
  if (getSeating().isOwn(chair)) SoundManager::playGetChip();
}

void BaCayGameView::betExtraResult(const BaCaySideBetPayouts& payouts) {
  const auto own = getOwnSeat();
  // The opponents' results are shown in relation to the player's seat, so without one there is
  // nothing to show.
  if (!own) return;
  for (const auto& [chair, payout] : payouts.opponents) {
    if (const auto seat = getPlayerByChair(chair)) seat->showBetExtraResult(payout, own->getCenterOnTable());
  }
  own->collect(payouts.own);
}

}  // namespace cardhall
