/*
 * Shows a Lieng game as a run of calls: startGame takes the antes and deals, setChangeTurn offers
 * the buttons, playerAction books each move, and notiEndGame, summary and endGame close the game.
 * Taps go the other way: a button hands its move to controller_, and the table changes only when
 * the move comes back through playerAction. offered_ keeps what the turn allows, so that
 * updateControl can work out the enabled buttons again at any moment. pot_ holds the exact pot
 * while the label may still be counting towards it. restoreGame and showWatchedGame lay out a game
 * already under way without dealing.
 */
#include "games/bacay_lieng_maubinh/lieng/view/LiengGameView.h"

#include "games/bacay_lieng_maubinh/lieng/view/LiengToPopup.h"
#include "ui/Kit.h"
#include "ui/effects/CommonEffect.h"
#include "ui/table/BonusNum.h"
#include "ui/table/CountDownEffect.h"
#include "ui/table/StartButton.h"
#include "ui/widgets/NumberLabelUtil.h"

namespace cardhall {

namespace art {
constexpr char kPot[] = "contentUI/contentLIENG/b_tien.png";
constexpr char kStart[] = "contentUI/contentLIENG/liengstartbtn.png";
constexpr char kFold[] = "contentUI/contentLIENG/skipbtn.png";
constexpr char kRaise[] = "contentUI/contentLIENG/tobtn.png";
constexpr char kRaiseTwenty[] = "contentUI/contentLIENG/tox20.png";
constexpr char kCall[] = "contentUI/contentLIENG/followbtn.png";
}  // namespace art

namespace {

constexpr Color kPressedTint{166, 166, 166};
constexpr int kButtonsTouchPriority = -10;
constexpr int kStartZ = 100;
constexpr int kRaisePopupZ = 1000;

constexpr int kDealSoundTag = 1;

// The last of three cards waits 1.5 + 2 * 0.045 = 1.59 s and lands at 2.04 s. The player's own
// hand is reported dealt at 2.24 s, since its growth outlasts the flight, and another seat's at
// 2.74 s, after the linger.
constexpr float kDealPause = 1.5F;
constexpr float kDealStagger = 0.045F;
constexpr float kDealFlight = 0.45F;
constexpr float kOwnGrowth = 0.65F;
constexpr float kDealtLinger = 0.7F;
constexpr float kDeckScale = 0.5F;
constexpr float kTurnSeconds = 10;
constexpr float kAbovePot = 75;
// The start button lies across the middle of the table, in the pot's stead; the words go above it.
constexpr float kAboveStart = 115;
// A change has to be larger than this to be counted up on a label: 3 is counted, 2 is set at once.
constexpr Gold kLeastCounted = 2;

constexpr int kFlyingChips = 5;
constexpr float kChipFlight = 1;
constexpr float kChipEase = 4;
constexpr float kChipStep = 0.1F;
constexpr Vec2 kPotChipsOffset{20, 23};

constexpr float kMoneyRise = 40;
constexpr float kOwnMoneyRise = 120;

// The money that a seat gains, risen from its middle.
void effectMoneyChi(const LiengDeck& seat, Gold amount) {
  const auto number = BonusNum::createBonusNum(amount, kTightMoneyDigits);
  number->place(anchor::kBottom, seat.convertToWorldSpace(seat.getFrame().getBoundingBox().center()));
  number->setScale(0.6F);
  const float rise = seat.isOwn() ? kOwnMoneyRise : kMoneyRise;
  EffectUtil::play(number, sequence(moveBy(0.5F, {0, rise}), fadeOut(1.5F)));
}

}  // namespace

LiengGameView::LiengGameView() : BettingView(kLiengBubbles) {
  countdown_ = CountDownEffect::create(kLiengCountDown);
  countdown_->setScale(0.9F);

  potSprite_ = addAt(Sprite::create(art::kPot), anchor::kCenter, getCenter());
  potLabel_ = potSprite_->addAt(NumberLabelUtil::create(0, 26), potSprite_->getContentSize().center() + Vec2{20, 2});
  potLabel_->setAnimationTime(1.2F);
  potLabel_->setEnableAnimation(true);
  deck_ = addAt(Sprite::create(deck::kSmallBack), anchor::kCenter, getCenter() + Vec2{0, 80});
  deck_->setScale(kDeckScale);

  addButtons();
  // Has to come last, since it reaches for the pot, the deck, the start button and the four move
  // buttons.
  clearTable();
}

void LiengGameView::addButtons() {
  const auto menu = addMenu(*this, kButtonsTouchPriority);
  start_ = menu->addAt(ButtonUtil::createButtonWithImage(art::kStart, kPressedTint,
                                                         guarded(this,
                                                                 [this] {
                                                                   // Hidden and disabled before the request goes out,
                                                                   // so a second tap finds nothing to press.
                                                                   showStartButton(false);
                                                                   controller_.requestStartGame();
                                                                 })),
                       anchor::kCenter, getCenter() + Vec2{3, 0}, kStartZ);
  showStartButton(false);
  const auto make = [&](LiengButton button, const char* picture, Callback onTap) {
    const auto created = menu->addChild(ButtonUtil::createButtonWithImage(picture, kPressedTint, std::move(onTap)));
    created->setAnchorPoint(anchor::kBottomRight);
    ButtonUtil::greyWhenDisabled(*created, picture, kPressedTint);
    // The enum's value is the index, and the same index reads offered_ and the array given to
    // showControl, so the three must keep one order.
    return buttons_[static_cast<int>(button)] = created;
  };
  // After a move the buttons wait for its echo.
  const auto move = [this](std::function<void()> send) {
    return guarded(this, [this, send = std::move(send)] {
      SoundManager::playButtonClick();
      send();
      // Comes after the send, because it asks the controller whether a move is awaited; asked
      // earlier, it would leave the buttons enabled.
      updateControl();
    });
  };
  const auto call = make(LiengButton::Call, art::kCall, move([this] { controller_.sendCall(); }));
  const auto fold = make(LiengButton::Fold, art::kFold, move([this] { controller_.sendFold(); }));
  // This one only opens the panel. Nothing has been sent yet, so the other buttons stay enabled.
  const auto raise = make(LiengButton::Raise, art::kRaise, guarded(this, &LiengGameView::openRaise));
  const auto twenty =
      make(LiengButton::RaiseTwenty, art::kRaiseTwenty, move([this] { controller_.sendRaise(kLiengRaiseTwenty); }));
  // The other three are placed from this one, so it is placed first. Were it 100 by 60, fold would
  // have its right edge 63 + 100 + 10 = 173 from the table's right side and its bottom at 14 + 60
  // + 10 = 84; raise and twenty fill the other two corners of the block.
  call->setPosition({getWidth() - 63, 14});
  fold->setPosition({call->getPosition().x - call->getWidth() - 10, call->getPosition().y + call->getHeight() + 10});
  raise->setPosition({fold->getPosition().x, call->getPosition().y});
  twenty->setPosition({call->getPosition().x, fold->getPosition().y});
}

Ref<SeatView> LiengGameView::createSeat(const st_PlayerFull& player, int position) {
  return make<LiengDeck>(player, position, getSeating().isOwn(player.seat));
}

std::vector<Ref<LiengDeck>> LiengGameView::getPlayingSeats() {
  std::vector<Ref<LiengDeck>> seats;
  for (const int chair : getSeating().getChairs(SeatStatus::Playing)) {
    if (auto seat = getPlayerByChair(chair)) seats.push_back(std::move(seat));
  }
  return seats;
}

void LiengGameView::updateBtnStart() { showStartButton(controller_.canStart()); }

// Showing the button hides the pot, but hiding the button does not bring the pot back: startGame,
// restoreGame and showWatchedGame do that themselves.
void LiengGameView::showStartButton(bool isShown) {
  if (isShown) potSprite_->setVisible(false);
  start_->setVisible(isShown);
  start_->setEnabled(isShown);
}

// Three states have words here, and any other clears the line. The height depends on whether the
// start button is visible at this moment, so show or hide the button before calling this, as
// startGame does.
void LiengGameView::showStt(std::optional<GameState> state) {
  const bool isShown = state == GameState::TooFewPlayers || state == GameState::Starting || state == GameState::Ended;
  BettingView::showStt(isShown ? state : std::nullopt);
  status_->setPosition({getWidth() / 2, potSprite_->getPosition().y + (start_->isVisible() ? kAboveStart : kAbovePot)});
  placeCountdownBesideStatus();
}

void LiengGameView::clearTable() {
  // The deal sound is still pending for the first 1.5 s of a game and would otherwise be heard
  // over an emptied table.
  stopActionByTag(kDealSoundTag);
  // Neither a countdown nor a leave to start at once outlives the table it was for.
  stopCountdown();
  showStartButton(false);
  hideControl();
  setPot(0, false);
  potSprite_->setVisible(false);
  deck_->stopAllActions();
  deck_->setVisible(false);
  for (const auto& seat : getSeats<LiengDeck>()) seat->reload();
}

void LiengGameView::setPot(Gold pot, bool isAnimated) {
  pot_ = pot;
  // Compared with the label's number before that is replaced: 100 to 103 is counted up, 100 to 102
  // jumps. Animation is switched off for this one write and then back on, as the constructor left
  // it.
  potLabel_->setEnableAnimation(isAnimated && std::abs(pot - potLabel_->getNumber()) > kLeastCounted);
  potLabel_->setNumber(pot);
  potLabel_->setEnableAnimation(true);
}

Vec2 LiengGameView::getPotTarget() const { return potSprite_->getWorldBox().origin + kPotChipsOffset; }

void LiengGameView::flyChips(const LiengDeck& seat, bool toPot) const {
  // Both ends are turned into world points, as the avatar is known in its seat's space and the pot
  // in the table's.
  const Vec2 avatar = seat.convertToWorldSpace(seat.getProfileCenter());
  const Vec2 pot = getPotTarget();
  CommonEffect::createFlyCoinEffect(kFlyingChips, toPot ? avatar : pot, toPot ? pot : avatar, kChipFlight, kChipEase,
                                    kChipStep);
}

void LiengGameView::startGame(Gold ante, const std::vector<MaybeCard>& ownCards) {
  showStartButton(false);
  stopCountdown();
  showStt(std::nullopt);
  hideControl();
  potSprite_->setVisible(true);
  deck_->stopAllActions();
  deck_->setVisible(true);
  SoundManager::playGetChip();

  // Whoever sits this game out keeps nothing of the last.
  for (const auto& seat : getSeats<LiengDeck>()) seat->reload();
  Gold pot = 0;
  const std::vector<Ref<LiengDeck>> seats = getPlayingSeats();
  for (const auto& seat : seats) {
    // The ante leaves the profile's chips and joins the seat's bet and the pot in one step, so the
    // three stay in line. With an ante of 500 and four seats the pot starts at 2000.
    seat->getProfile().addChip(-ante, ante > kLeastCounted);
    seat->addBetInfo(ante, true);
    pot = addGold(pot, ante);
  }
  // Tagged so that clearTable can stop it.
  runAction(after(kDealPause, [] { SoundManager::playDealCard(); }), kDealSoundTag);
  setPot(pot, true);

  for (int round = 0; round < kLiengHandSize; ++round) {
    for (const auto& seat : seats) {
      // Only the player's own cards are known at the deal; the others are dealt as unknown and lie
      // face down.
      const MaybeCard card = seat->isOwn() ? entryFor(ownCards, round) : std::nullopt;
      dealCard(*seat, card, round);
    }
  }
  // The cards wait where it lay, and stand for it until they fly; a seat that goes meanwhile cannot leave it behind.
  deck_->setVisible(false);
}

void LiengGameView::dealCard(LiengDeck& seat, MaybeCard card, int round) {
  const auto sprite = seat.addCard(card);
  if (!sprite) return;
  // addCard has already laid the card in its final place and size. Both are read as the goal of
  // the flight before the card is moved back onto the deck.
  const Vec2 target = sprite->getPosition();
  const float finalScale = sprite->getScale();
  // Cards are anchored at their lower left corner, so it is that corner of the deck which is
  // carried over into the seat's space.
  sprite->setPosition(seat.convertToNodeSpace(deck_->convertToWorldSpace({})));
  // Makes the card as wide as the deck looks. A deck 80 wide is drawn 40 wide at half scale, so a
  // card 100 wide starts at 0.4. The lower bound of 1 keeps a picture without width from dividing
  // by zero.
  sprite->setScale(deck_->getWidth() * kDeckScale / std::max(sprite->getWidth(), 1.F));
  seat.onSetVisibleBet(true);
  flyChips(seat, true);

  const float wait = kDealPause + static_cast<float>(round) * kDealStagger;
  const bool isOwn = seat.isOwn();
  std::vector<ActionPtr> steps;
  steps.push_back(delay(wait));
  steps.push_back(spawn(moveTo(kDealFlight, target), scaleTo(isOwn ? kOwnGrowth : kDealFlight, finalScale)));
  if (round == kLiengHandSize - 1) {
    // The last card alone reports the end of the deal. The chair number is kept instead of the
    // seat, and looked up when the time comes, since the seat may have been vacated by then.
    const int chair = seat.getChair();
    if (!isOwn) steps.push_back(delay(kDealtLinger));
    steps.push_back(call(guarded(this, [this, chair] {
      if (const auto dealt = getPlayerByChair(chair)) dealt->onCardDealEnd();
    })));
  }
  sprite->runAction(sequence(std::move(steps)));
}

void LiengGameView::setChangeTurn(int chair, int seconds, const std::array<bool, kLiengButtonCount>& buttons) {
  // At most one timer runs. A chair that is not playing matches no seat, so every playing seat's
  // timer ends.
  for (const auto& seat : getPlayingSeats()) {
    if (seat->getChair() == chair) {
      seat->getProfile().runTimer(static_cast<float>(seconds), seat->isOwn(), kTurnSeconds);
    } else {
      seat->getProfile().endTimer();
    }
  }
  // The buttons of a turn that has passed would only be refused.
  if (getSeating().isOwn(chair)) {
    showControl(buttons);
  } else {
    hideControl();
  }
}

void LiengGameView::showControl(const std::array<bool, kLiengButtonCount>& buttons) {
  // Stored before updateControl, which reads it, and kept for later calls when a move goes out or
  // its echo arrives.
  offered_ = buttons;
  for (int index = 0; index < kLiengButtonCount; ++index) {
    buttons_[index]->stopAllActions();
    buttons_[index]->setVisible(buttons[index]);
  }
  updateControl();
}

void LiengGameView::updateControl() {
  // The buttons stay in sight while the player's move waits for its echo, but take no second one.
  const bool isMoveOut = controller_.isAwaited(LiengCommand::PlayerAction);
  for (int index = 0; index < kLiengButtonCount; ++index) buttons_[index]->setEnabled(offered_[index] && !isMoveOut);
}

void LiengGameView::hideControl() {
  // An empty offer hides and disables all four buttons. An open raise panel goes with them, since
  // its raise belongs to the same turn.
  showControl({});
  if (const auto popup = std::exchange(raisePopup_, nullptr)) popup->removeFromParent();
}

void LiengGameView::openRaise() {
  SoundManager::playButtonClick();
  // A panel closed by a touch outside it is still held here, so a raisePopup_ that is not null
  // does not mean that a panel is on screen.
  if (raisePopup_) raisePopup_->removeFromParent();
  raisePopup_ = addChild(LiengToPopup::create(controller_.getTableBet(), guarded(this,
                                                                                 [this](int stop) {
                                                                                   raisePopup_ = nullptr;
                                                                                   // Unlike fold and call, which stay in sight greyed,
                                                                                   // a raise from the panel takes the buttons away
                                                                                   // before it is sent.
                                                                                   hideControl();
                                                                                   controller_.sendRaise(stop);
                                                                                 })),
                         kRaisePopupZ);
  raisePopup_->show(false);
}

void LiengGameView::playerAction(int chair, LiengAction action, Gold amount) {
  // The pot is booked before the seat is looked up, so it stays right even when the chair has no
  // seat.
  setPot(addGold(pot_, amount), true);
  if (getSeating().isOwn(chair)) {
    hideControl();
  } else {
    updateControl();
  }
  const auto seat = getPlayerByChair(chair);
  if (!seat) return;
  seat->getProfile().addChip(-amount, amount > kLeastCounted);
  seat->getProfile().endTimer();
  seat->addBetInfo(amount, true);
  if (amount > 0) {
    SoundManager::playGetChip();
    flyChips(*seat, true);
  }
  // A fold is marked on every seat, the player's own included, and turns own cards face down.
  // Other moves are written only on the other seats, and None changes no word.
  if (action == LiengAction::Fold) {
    seat->upAllCard();
    seat->setPlayerState(action);
  } else if (action != LiengAction::None && !seat->isOwn()) {
    seat->setPlayerState(action);
  }
}

void LiengGameView::notiEndCards(int chair, const std::vector<MaybeCard>& cards) {
  if (const auto seat = getPlayerByChair(chair)) seat->notiEndCards(cards);
}

// Cards, bets and the pot stay on the table here; summary empties the pot and hides the bets, and
// endGame takes the cards.
void LiengGameView::notiEndGame() {
  showStt(std::nullopt);
  hideControl();
  for (const auto& seat : getPlayingSeats()) {
    seat->notiEndGame();
    seat->getProfile().endTimer();
  }
}

void LiengGameView::showResult(int chair, const LiengSeatResult& result) {
  if (const auto seat = getPlayerByChair(chair)) seat->showResult(result);
}

void LiengGameView::summary(const std::vector<Gold>& money) {
  SoundManager::playEndGame();
  setPot(0, false);
  SoundManager::playGetChip();
  for (const auto& seat : getPlayingSeats()) {
    seat->onSetVisibleBet(false);
    // The entry is the chair's total after the game, not its gain. Stakes have left the profile
    // move by move, so a player who began with 1000 and bet 100 shows 900; a total of 1500 then
    // floats up as 600. A total of zero or less leaves the profile as it is.
    const Gold after = entryFor(money, seat->getChair());
    if (after <= 0) continue;
    GameProfile& profile = seat->getProfile();
    const Gold before = profile.getChip();
    if (after > before) {
      flyChips(*seat, false);
      effectMoneyChi(*seat, subtractGold(after, before));
    }
    profile.setChip(after, std::abs(after - before) > kLeastCounted);
  }
}

void LiengGameView::endGame() {
  // Goes over all seats, not just the playing ones, so that those who were watching lose their
  // mark too.
  for (const auto& seat : getSeats<LiengDeck>()) {
    seat->reload();
    seat->setViewer(false);
  }
  hideControl();
}

void LiengGameView::layCards(LiengDeck& seat, const std::vector<MaybeCard>& cards) {
  // Empties the hand first, so that addCard starts again at the first place. This also clears the
  // move and the bet, which is why callers set those afterwards.
  seat.reload();
  for (const MaybeCard card : cards) {
    if (const auto sprite = seat.addCard(card)) sprite->setCardStatus(card.has_value());
  }
}

void LiengGameView::restoreGame(const std::vector<LiengSeatSnapshot>& seats, Gold pot, bool isOver) {
  // Between games nobody plays, and there is no pot to show.
  potSprite_->setVisible(!seats.empty());
  for (const auto& snapshot : seats) {
    const auto seat = getPlayerByChair(snapshot.chair);
    if (!seat) continue;
    layCards(*seat, snapshot.cards);
    // A chair that has not moved is left alone, without a sound for each.
    const bool showsMove = snapshot.action != LiengAction::None && (!isOver || snapshot.action == LiengAction::Fold);
    if (showsMove) seat->setPlayerState(snapshot.action);
    seat->setBetInfo(snapshot.bet, true);
    seat->onSetVisibleBet(true);
  }
  // A negative pot is shown as 0. It is set without counting, as it was built up before the player
  // came back.
  setPot(std::max<Gold>(pot, 0), false);
  if (isOver) notiEndGame();
}

void LiengGameView::showWatchedGame(const std::vector<LiengSeatSnapshot>& seats, Gold pot, std::optional<int> winner) {
  potSprite_->setVisible(true);
  for (const auto& snapshot : seats) {
    const auto seat = getPlayerByChair(snapshot.chair);
    if (!seat) continue;
    layCards(*seat, snapshot.cards);
    seat->setBetInfo(snapshot.bet, true);
    seat->onSetVisibleBet(true);
    if (winner) {
      // Every seat in the list gets a mark, won for the winner's chair and lost for the rest; a
      // fold keeps its word beside it.
      seat->setWinLostSprite(snapshot.chair == *winner, true);
      if (snapshot.action == LiengAction::Fold) seat->setPlayerState(snapshot.action);
    } else {
      // None is passed on as well, and takes away any word.
      seat->setPlayerState(snapshot.action);
    }
  }
  setPot(std::max<Gold>(pot, 0), true);
}

}  // namespace cardhall
