/*
 * Builds the table and moves it between waiting, playing and finished. The constructor places the
 * draw pile, and createSeat puts each deck with its discard row and melds where getLocation says
 * the chair is drawn. gameStart clears the waiting state and the decks, then setUpSit corrects the
 * layout and links the discard rows; gameEnd hides the pile and lays the seats out again.
 * Positions depend on whether a game runs and whether the player is in it, so they are compared
 * again at both ends of a game.
 */
#include "games/phom_chan/phom/view/TalaView.h"

#include <array>
#include <utility>

#include "games/phom_chan/phom/view/CardPool.h"
#include "games/phom_chan/phom/view/Deck.h"
#include "games/phom_chan/phom/view/PhomShow.h"
#include "ui/Kit.h"
#include "ui/shell/OnOffMessage.h"
#include "ui/table/CountDownEffect.h"
#include "ui/table/StartButton.h"

namespace cardhall {
namespace art {
constexpr auto kCountDownLabel = "contentUI/common/ulti/game_stt_01.png";
constexpr auto kWaitingLabel = "contentUI/common/ulti/stt_00.png";
constexpr auto kWaitNewGameLabel = "contentUI/common/ulti/game_stt_04.png";
constexpr auto kWatchingLabel = "contentUI/contentBINH/v2/mb_dangxem.png";
}  // namespace art

namespace {

constexpr TableLook kLook{.leaveTips = {.asked = "c_m2502_2", .withdrawn = "c_m2502_1"},
                          .bubbleStyles = kCommonBubbles,
                          .marksRegisteredLeave = true};

constexpr int kChairs = TalaController::kChairCount;
// The order in which the seats are linked: each eats from the row of the chair visited before it.
constexpr std::array kLinkOrder{0, 3, 2, 1, 0, 3, 2, 1, 0};
constexpr float kResumeDelay = 0.8F;
constexpr float kPoolRight = 200;
constexpr float kPoolBelowTop = 115;
// The arrow over the pile, and its gap.
constexpr float kPoolArrowRoom = 51;
// The same distance as the 161 in the top and bottom meld offsets of placeOf. Change them
// together, or placeOfPool misjudges the room left in the middle.
constexpr float kMeldsFromEdge = 161;
constexpr float kCardHeight = 161;
constexpr int kMostMelds = 3;
constexpr int kPoolZ = 50;
constexpr int kArrowZ = 20000;

// Where a chair's widgets stand for each screen position, in units of the window.
struct SeatPlace {
  // A deck's final spot is its point scaled by the window plus its offset, through onWindow. The
  // discard row has no offset, so it moves purely in proportion to the window.
  Vec2 deckAnchor;
  Vec2 deckPoint;  // x and y are each a share of the window plus an offset.
  Vec2 deckOffset;
  Vec2 rowPoint;
  Vec2 meldAnchor;
  Vec2 meldPoint;
  Vec2 meldOffset;
  int zBase;
};

// The own deck differs only at the bottom position, where it takes the right corner instead of a
// spot left of the middle. While the player watches a running game the own chair can fall on a
// side or the top, and then uses the ordinary place there.
SeatPlace placeOf(int position, bool isOwn) {
  switch (position) {
    case tala_position::kLeft:
      return {{0, 0.5F}, {0, 0.5F}, {0, 170}, {0.25F, 0.31F}, {0, 0.5F}, {0, 1 / 1.86F}, {150, 0}, 2};
    case tala_position::kTop:
      return {{0.5F, 1}, {0.5F, 1}, {-200, -10}, {0.25F, 0.7F}, {0.5F, 1}, {0.5F, 1}, {0, -161}, 1};
    case tala_position::kRight:
      return {{1, 0.5F}, {1, 0.5F}, {-10, 170}, {0.78F, 0.7F}, {0, 0.5F}, {1, 1 / 1.86F}, {-400, 0}, 2};
    default:
      if (isOwn) return {{1, 0}, {1, 0}, {0, 0}, {0.78F, 0.31F}, {0.5F, 0}, {0.5F, 0}, {0, 161}, 3};
      return {{0.5F, 0}, {0.5F, 0}, {-150, 0}, {0.78F, 0.31F}, {0.5F, 0}, {0.5F, 0}, {0, 161}, 3};
  }
}

// In the middle of the table when the window leaves room there between three melds of the player and three of the top
// chair, growing towards each other. Otherwise between the top chair's melds and the right chair's discards, low enough
// for the arrow over it.
Vec2 placeOfPool(Size window, Size pool) {
  // How far three melds reach in from the top or bottom edge: the distance of the first, two steps
  // between rows, and one scaled card height.
  const float meldsReach = kMeldsFromEdge + PhomShow::kRowStep * (kMostMelds - 1) + kCardHeight * PhomCard::kSmallScale;
  // The arrow's room is counted above and below, 102 in all, so that the pile can stay exactly
  // centred.
  if (window.height - 2 * meldsReach >= pool.height + 2 * kPoolArrowRoom) return {window.width / 2, window.height / 2};
  return {window.width / 2 + kPoolRight, window.height - kPoolBelowTop};
}

// In a window of 1280 by 720, a share of {1, 0.5} with an offset of {-10, 170} gives {1270, 530}.
Vec2 onWindow(Vec2 share, Vec2 offset) {
  const Size window = winSize();
  return {share.x * window.width + offset.x, share.y * window.height + offset.y};
}

}  // namespace

TalaView::TalaView()
    : GameView(kLook), controller_(*this), pool_(make<CardPool>(guarded(this, [this] { sendGetCard(); }))) {
  addAt(pool_, anchor::kCenter, placeOfPool(getContentSize(), pool_->getContentSize()), kPoolZ);
  pool_->setVisible(false);
  startButton_->setPosition({0, 0.32F * getHeight()});
  countdown_->place(anchor::kCenter, {getWidth() / 2 + 35, 0.64F * getHeight()});
  BackgroundController::getIns().registerItem(this);
}

// Undoes the registration made in the constructor, so that the shared controller is not left with
// a view that is gone.
TalaView::~TalaView() { BackgroundController::getIns().unRegisterItem(this); }

Ref<Deck> TalaView::getDeck(int chair) const { return getSeat<Deck>(chair); }

Ref<OwnerDeck> TalaView::getOwnDeck() const { return getSeat<OwnerDeck>(controller_.getSeating().getOwnChair()); }

std::vector<Ref<Deck>> TalaView::getDecks() const { return getSeats<Deck>(); }

int TalaView::getLocation(int chair) const {
  const Seating& seating = controller_.getSeating();
  const int own = seating.getOwnChair();
  // Without an own chair, or while watching a running game, chairs keep their own numbers as
  // positions. Otherwise the own chair comes to the bottom.
  const bool turnsAround = own != kNoSeat && (!controller_.isGameRunning() || controller_.isPlaying());
  // Adding kChairs keeps the remainder from going negative: with own chair 3, chair 0 gives (0 - 3
  // + 4) % 4 = 1, the left side.
  return turnsAround ? (chair - own + kChairs) % kChairs : chair;
}

// From turn chair 1 the order tried is 0, 3, 2, 1. The turn chair itself comes last, so it is the
// answer when it alone still plays.
int TalaView::getNextTurn() const {
  int chair = turnChair_;
  for (int step = 0; step < kChairs; ++step) {
    chair = (chair + kChairs - 1) % kChairs;
    if (controller_.getSeating().getStatus(chair) == SeatStatus::Playing) return chair;
  }
  return kNoSeat;
}

Ref<SeatView> TalaView::createSeat(const st_PlayerFull& player, int /*position*/) {
  const int chair = player.seat;
  const bool isOwn = getSeating().isOwn(chair);
  // The position is worked out from the chair here, and the argument is ignored, so that it agrees
  // with the test in relayoutSeats.
  const int position = getLocation(chair);
  Ref<Deck> deck;
  if (isOwn) {
    deck = make<OwnerDeck>(player, *this);
  } else {
    auto opposer = make<OpposerDeck>(player, *this);
    opposer->setLocation(position);
    deck = std::move(opposer);
  }
  const SeatPlace place = placeOf(position, isOwn);
  deck->place(place.deckAnchor, onWindow(place.deckPoint, place.deckOffset));
  deck->setZOrder(place.zBase + 120);
  // relayoutSeats compares this record with getLocation to tell whether the seat has to be
  // rebuilt.
  deck->setScreenPosition(position);
  deck->placeOnTable(deck->getThrowCardsRef(), anchor::kCenter, onWindow(place.rowPoint, {}), -2);
  deck->placeOnTable(deck->getPhomShowRef(), place.meldAnchor, onWindow(place.meldPoint, place.meldOffset), -1);
  return deck;
}

void TalaView::setGameStart(bool isStarted) {
  if (isStarted) showWaitingLabel(false);
}

// The waiting label goes off because it and the countdown label stand at the same point, 150 above
// the centre.
void TalaView::autoStart(int seconds) {
  showCountDownLabel(true);
  showWaitingLabel(false);
  startCountdown(seconds);
}

void TalaView::updateStartButton(bool isEnabled) {
  enableStartButton(isEnabled);
  if (isEnabled) showWaitingLabel(false);
}

void TalaView::showCountDownLabel(bool isShown) {
  // The unqualified name is the message key from the class, while the one in art is the picture's
  // path. Showing and hiding must use the same key.
  if (!isShown) return OnOffMessage::getIns().offMessages(kCountDownLabel);
  OnOffMessage::getIns().onMessage(*this, kCountDownLabel, Sprite::create(art::kCountDownLabel),
                                   getCenter() + Vec2{0, 150});
}

void TalaView::showWaitingLabel(bool isShown) {
  if (!isShown) return OnOffMessage::getIns().offMessages(kWaitingLabel);
  OnOffMessage::getIns().onMessageWithLoading(*this, kWaitingLabel, Sprite::create(art::kWaitingLabel),
                                              getCenter() + Vec2{0, 150}, {0, 15});
}

void TalaView::showWaitNewgameLabel(bool isShown) {
  if (!isShown) return OnOffMessage::getIns().offMessages(kWaitNewGameLabel);
  OnOffMessage::getIns().onMessageWithLoading(*this, kWaitNewGameLabel, Sprite::create(art::kWaitNewGameLabel),
                                              getCenter() + Vec2{0, 150}, {0, 15});
}

void TalaView::showWatchingLabel(bool isShown) {
  if (!isShown) return OnOffMessage::getIns().offMessages(kWatchingLabel);
  OnOffMessage::getIns().onMessage(*this, kWatchingLabel, Sprite::create(art::kWatchingLabel),
                                   getCenter() + Vec2{0, 80});
}

void TalaView::setUpSit() {
  enableStartButton(false);
  pool_->setVisible(true);
  pool_->setTouchable(false);
  pool_->reset();
  // Seats are brought to their positions before the loop, so that it looks up and links the decks
  // that stay for the game.
  relayoutSeats();
  Ref<Deck> previous;
  // The order goes round twice because the first chair visited has no predecessor yet. With chairs
  // 0 and 2 playing, 0 first gets null, 2 gets the row of 0, and on the next visit 0 gets the row
  // of 2.
  for (const int chair : kLinkOrder) {
    const auto deck = getDeck(chair);
    if (!deck || getSeating().getStatus(chair) != SeatStatus::Playing) continue;
    deck->setEatableCards(previous ? previous->getThrowCardsRef() : nullptr);
    deck->setViewer(false);
    previous = deck;
  }
}

void TalaView::relayoutSeats() {
  // A player who watched a game sees the table turn around the own chair once it ends, and the other way round.
  for (int chair = 0; chair < kChairs; ++chair) {
    if (const auto deck = getDeck(chair); deck && getLocation(chair) != deck->getScreenPosition()) {
      reloadSeat(chair);
    }
  }
}

void TalaView::gameStart() {
  showWaitingLabel(false);
  showCountDownLabel(false);
  stopCountdown();
  // Decks are reloaded before setUpSit, so that the links and viewer flags it sets come after the
  // clearing.
  for (const auto& deck : getDecks()) deck->reload();
  setUpSit();
}

void TalaView::gameEnd() {
  // The timer is ended before turnChair_ returns to 0, or chair 0 would be addressed instead. The
  // deck is null if that chair is empty by now.
  if (const auto deck = getDeck(turnChair_)) deck->getProfile().endTimer();
  turnChair_ = 0;
  for (const auto& deck : getDecks()) {
    deck->reload();
    deck->setViewer(false);
  }
  pool_->setVisible(false);
  pool_->setTouchable(false);
  pool_->setSuggest(false);
  // For a watcher on chair 2, chair 3 moves from position 3 to 1 here, provided the controller
  // already reports that no game runs.
  relayoutSeats();
}

void TalaView::setDrawPileCount(int count) { pool_->setCardNum(count); }

void TalaView::showArrowForPlayer(int chair) {
  const auto deck = getDeck(chair);
  if (!deck) return;
  constexpr int kBobs = 6;
  const auto arrow = deck->addAt(Sprite::create("contentUI/contentTL/play/play_icon_muiten.png"), anchor::kBottom,
                                 deck->getProfileCenter() + Vec2{0, deck->getProfile().getHeight() / 2}, kArrowZ);
  // One bob takes 0.15 + 0.15 + 0.2 = 0.5 seconds and ends where it began, so the arrow removes
  // itself after 3 seconds.
  arrow->runAction(
      sequence(repeat(sequence(moveBy(0.15F, {0, -5}), moveBy(0.15F, {0, 5}), delay(0.2F)), kBobs), removeSelf()));
}

void TalaView::onQuitButtonClick() {
  SoundManager::playButtonClick();
  GameView::onQuitButtonClick();
}

// The button has clicked already.
void TalaView::onStartButtonClick() { askToStart(); }

void TalaView::onGameResume() {
  // The decks are collected when the delay has passed, not when it is set, so seats changed in
  // between are covered.
  scheduleOnce("resume", kResumeDelay, [this] {
    for (const auto& deck : getDecks()) deck->getThrowCards().allUp();
  });
}

}  // namespace cardhall
