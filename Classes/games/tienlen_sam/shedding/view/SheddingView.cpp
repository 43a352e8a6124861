/*
 * Turns the controller's calls into changes on the table, and the player's taps into requests to
 * the controller. A tap on the throw or the pass only sends the move; the table changes when
 * playCard() or passTurn() is called. Most calls look up a seat by chair and pass the work to it,
 * while the pile is shared by all seats. A game runs from gameStart() through repeated
 * changeTurn() calls to gameEnd(), and pushHandCard() and pushLastCards() set up a game already
 * under way.
 */
#include "games/tienlen_sam/shedding/view/SheddingView.h"

#include "core/model/UserVO.h"
#include "games/tienlen_sam/shedding/view/SamDeclareLayer.h"
#include "games/tienlen_sam/shedding/view/SheddingEffect.h"
#include "games/tienlen_sam/shedding/view/SheddingHand.h"
#include "games/tienlen_sam/shedding/view/SheddingOpponentHand.h"
#include "games/tienlen_sam/shedding/view/SheddingThrowsCard.h"
#include "ui/Kit.h"
#include "ui/shell/OnOffMessage.h"
#include "ui/table/CountDownEffect.h"
#include "ui/table/StartButton.h"

namespace cardhall {

namespace art {
constexpr auto kWaitingForPlayers = "contentUI/common/ulti/stt_00.png";
constexpr auto kStarting = "contentUI/common/ulti/stt_01.png";
constexpr auto kGameRunning = "contentUI/common/ulti/game_stt_04.png";

static const char* modeIcon(SheddingMode mode) {
  switch (mode) {
    case SheddingMode::Traditional: return "contentUI/contentTLMN/game/icon_truyen_thong.png";
    case SheddingMode::WinnerTakesAll: return "contentUI/contentTLMN/game/icon_nhat_an.png";
    default: return "contentUI/contentTLMN/game/icon_dem_la.png";
  }
}
}  // namespace art

namespace {

constexpr TableLook kLook{.leaveTips = {.asked = "c_m2502_2", .withdrawn = "c_m2502_1"},
                          .bubbleStyles = kCommonBubbles};

}  // namespace

// Members are built in the order of their declaration, so the controller receives this view before
// pile_ and declaration_ exist; its constructor must not use either.
SheddingView::SheddingView(const SheddingVariant& variant)
    : GameView(kLook), variant_(variant), controller_(*this, variant), pile_(addChild(make<SheddingThrowsCard>())) {
  startButton_->setPosition({0, 0.31F * getHeight()});
  countdown_->place(anchor::kCenter, {getWidth() / 2 + 35, 0.63F * getHeight()});
  // declaration_ stays null in a variant without declarations, which is why its users test it
  // first.
  if (variant.hasDeclaration) {
    declaration_ = addChild(SamDeclareLayer::create(guarded(this, [this] { controller_.sendSamDeclare(); }),
                                                    guarded(this, [this] { controller_.sendSamCanceled(); })));
  }
}

Ref<SheddingHand> SheddingView::getOwnHand() const {
  return getSeat<SheddingHand>(controller_.getSeating().getOwnChair());
}

Ref<SeatView> SheddingView::createSeat(const st_PlayerFull& player, int position) {
  // The player's own chair gets the hand with buttons; every other chair gets an opponent's stack,
  // placed once its size is known.
  if (getSeating().isOwn(player.seat)) return createOwnHand(player);
  auto seat = make<SheddingOpponentHand>(player, variant_, pile_, position);
  seat->setPosition(getOpponentCorner(position, seat->getContentSize()));
  return seat;
}

// Takes the player by value because the name may be replaced. An empty user name leaves the one
// that came with the seat.
Ref<SheddingSeat> SheddingView::createOwnHand(st_PlayerFull player) {
  if (auto name = UserVO::getUserName2(); !name.empty()) player.name = std::move(name);
  auto hand = make<SheddingHand>(player, variant_, pile_);
  hand->place(anchor::kCenter, {80, hand->getHeight() / 2 + 70});
  hand->thrown.connect(this, [this](SheddingCards::View cards) { controller_.sendPlayCard(cards); });
  hand->passed.connect(this, [this] { controller_.sendPassTurn(); });
  return hand;
}

// Sam moves the side seats 30 further in: the left one stands at x = 50 instead of 20, and the
// right one keeps 55 free instead of 25. The seat's width and height are subtracted because the
// result is its lower left corner.
Vec2 SheddingView::getOpponentCorner(int position, Size seat) const {
  const float inset = variant_.isSam() ? 30 : 0;
  switch (position) {
    case shedding_position::kLeft: return {20 + inset, getHeight() / 2 + 75};
    case shedding_position::kTop:
      return {getWidth() / 2 - (variant_.isSam() ? 150 : 50), getHeight() - seat.height - 5};
    case shedding_position::kRight: return {getWidth() - seat.width - 25 - inset, getHeight() / 2 + 75};
    default: return {150, 0};
  }
}

void SheddingView::showTableMode(SheddingMode mode) {
  const auto icon = addChild(Sprite::create(art::modeIcon(mode)));
  icon->setPosition({getWidth() - 10 - icon->getWidth() / 2, getHeight() - 110});
  icon->setScale(0.8F);
}

// Waiting and running share one message key and starting has its own, so hideStt() has to switch
// off both.
void SheddingView::showStt(SheddingNotice notice) {
  const auto show = [this](std::string_view key, const char* picture) {
    OnOffMessage::getIns().onMessageWithLoading(*this, key, Sprite::create(picture), getCenter() + Vec2{0, 100},
                                                {0, 15});
  };
  switch (notice) {
    case SheddingNotice::WaitingForPlayers: return show(WAITING_TURN_LB, art::kWaitingForPlayers);
    case SheddingNotice::GameRunning: return show(WAITING_TURN_LB, art::kGameRunning);
    case SheddingNotice::Starting: return show(COUNT_DOWN_LB, art::kStarting);
  }
}

void SheddingView::hideStt() {
  for (const auto key : {COUNT_DOWN_LB, WAITING_TURN_LB}) OnOffMessage::getIns().offMessages(key);
}

void SheddingView::autoStart(int seconds) {
  startCountdown(seconds);
  // Filed under the waiting key, which hideStt() clears when the game starts.
  OnOffMessage::getIns().onMessage(*this, WAITING_TURN_LB, Sprite::create(art::kStarting), getCenter() + Vec2{0, 150});
}

void SheddingView::pushHandCard(int chair, int count) {
  if (const auto seat = getSeat<SheddingOpponentHand>(chair)) seat->holdCards(count);
}

// The order matters: the old pile goes, the face-down cards are laid, and the last play lands on
// top in full colour. It has no origins, so nothing flies. An empty lastPlay leaves a trick to be
// led.
void SheddingView::pushLastCards(int faceDownCount, SheddingCards::View lastPlay) {
  pile_->newGame();
  pile_->pushCard(faceDownCount);
  pile_->addCards(lastPlay);
}

// Clears everything that belongs to the wait before dealing. Each seat deals itself a face-down
// hand from the middle of the table, given in world coordinates because every seat converts them
// to its own space. The player's real cards arrive through notifyUndateMyCard().
void SheddingView::gameStart() {
  stopCountdown();
  enableStartButton(false);
  hideStt();
  SoundManager::playDealCard();
  for (const auto& seat : getSeats<SheddingSeat>()) {
    seat->setViewer(getSeating().getStatus(seat->getChair()) == SeatStatus::Watching);
    seat->deal(convertToWorldSpace(getCenter()));
  }
}

void SheddingView::notifyUndateMyCard(SheddingCards::View cards) {
  if (const auto hand = getOwnHand()) hand->setCards(cards);
}

void SheddingView::notifyDeterminePlayer() {
  showMessage("c_m3001", guarded(this, [this] { controller_.sendDeterminePlayer(); }));
}

void SheddingView::notifySuddenWin(int chair, SheddingInstantWin kind) {
  // Effects are placed by position on screen, so the chair is converted first.
  SheddingEffect::createToiTrangEffect(variant_.game, getSeating().getPosition(chair), kind);
}

void SheddingView::changeTurn(int chair, int seconds, bool isNewTrick) {
  hideSamButton();
  // All timers stop before the new one starts; the other way round, the new turn would lose its
  // timer at once.
  endTurn();
  if (const auto seat = getSeat<SheddingSeat>(chair)) seat->beginTurn(seconds, isNewTrick);
  // Within a trick the pile and the pass badges stay as they are. Only a new trick turns the pile
  // face down and lets those who passed back in.
  if (!isNewTrick) return;
  pile_->newCardTurn();
  for (const auto& seat : getSeats<SheddingSeat>()) seat->getBadges().hidePassTurn();
}

void SheddingView::endTurn() {
  for (const auto& seat : getSeats<SheddingSeat>()) seat->endTurn();
}

void SheddingView::playCard(int chair, SheddingCards::View cards) {
  if (const auto seat = getSeat<SheddingSeat>(chair)) seat->throwCard(cards);
}

void SheddingView::passTurn(int chair) {
  if (const auto seat = getSeat<SheddingSeat>(chair)) seat->getBadges().showPassTurn();
}

void SheddingView::passTurnInfo(bool hasPlayerPassed) {
  // The flag is inverted: a player who has passed may not pass again in this trick.
  if (const auto hand = getOwnHand()) hand->enablePass(!hasPlayerPassed);
}

void SheddingView::holdMoves(bool isHeld) {
  if (const auto hand = getOwnHand()) hand->holdMoves(isHeld);
}

void SheddingView::updateMoney(int chair, Gold change) {
  const auto seat = getSeat(chair);
  // Tested before the effect is made, so that no amount floats over an empty chair.
  if (!seat) return;
  SheddingEffect::createBonusEffect(getSeating().getPosition(chair), change);
  seat->getProfile().addChip(change, true);
}

void SheddingView::endCard(int chair, SheddingCards::View cards, SheddingCards::View penaltyCards) {
  if (const auto seat = getSeat<SheddingOpponentHand>(chair)) seat->endCard(cards, penaltyCards);
}

void SheddingView::showRank(int chair, SheddingRank rank) {
  if (const auto seat = getSeat<SheddingSeat>(chair)) seat->getBadges().showRank(rank);
}

void SheddingView::showGameResult(int chair, SheddingRank rank, Gold change) {
  // Puts the name back in place of a status such as a pass, so the result can be matched to its
  // player.
  if (const auto seat = getSeat<SheddingSeat>(chair)) seat->setStatus(SheddingSeat::Status::Name);
  showRank(chair, rank);
  updateMoney(chair, change);
}

// Revealed cards remain in the opponents' seats, since their reload() hides only the count; the
// next deal removes them. leaveIfAsked() comes last, after the table has been cleared.
void SheddingView::gameEnd() {
  pile_->newGame();
  endTurn();
  for (const auto& seat : getSeats<SheddingSeat>()) seat->reload();
  leaveIfAsked();
}

void SheddingView::showSamButton(int seconds) {
  if (declaration_) declaration_->show(seconds);
}

// Called on every change of turn too, so a cancel badge lasts no longer than the start of the next
// turn. The badges are cleared even where there is no declaration layer.
void SheddingView::hideSamButton() {
  if (declaration_) declaration_->hide();
  for (const auto& seat : getSeats<SheddingSeat>()) seat->getBadges().hideSamCancel();
}

void SheddingView::showSam(int chair, SamBadge badge) {
  if (const auto seat = getSeat<SheddingSeat>(chair)) seat->getBadges().showSam(badge);
}

void SheddingView::samCancel(int chair) {
  if (const auto seat = getSeat<SheddingSeat>(chair)) seat->getBadges().showSamCancel();
}

void SheddingView::onQuitButtonClick() {
  // Adds the click sound; leaving itself is handled by the base class.
  SoundManager::playButtonClick();
  GameView::onQuitButtonClick();
}

void SheddingView::onStartButtonClick() {
  SoundManager::playButtonClick();
  askToStart();
}

}  // namespace cardhall
