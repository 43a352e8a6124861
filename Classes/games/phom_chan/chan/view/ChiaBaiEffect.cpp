/*
 * Plays the opening as a chain of timed moves in which the end of one step starts the next.
 * startChiaBai builds the nodes afresh and sets both hands dealing; the left one's return starts
 * the gathering. The fifth pile to land uses an answer that came early or, if the game waits for
 * one, offers the draw. Once the draw begins, hasDrawn_ keeps out late piles and repeated answers.
 * The last pile to reach its slot starts the turn, and the exit ends in clear. A null plate_ means
 * that nothing is being shown.
 */
#include "games/phom_chan/chan/view/ChiaBaiEffect.h"

#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "games/phom_chan/chan/view/ChanCardSprite.h"
#include "games/phom_chan/chan/view/ChanView.h"
#include "ui/widgets/ButtonUtil.h"

namespace cardhall {

namespace art {
constexpr char kPlate[] = "contentChan/dia_noc.png";
constexpr char kDraw[] = "contentChan/btn_boc_active.png";
constexpr char kDrawPressed[] = "contentChan/btn_boc_disible.png";
}  // namespace art

namespace {

constexpr float kHeapTurn = -40;
constexpr std::array kPileTurns{-20.0F, -10.0F, 0.0F, 10.0F};
constexpr float kPlaceMove = 0.5F;
constexpr float kTurnTime = 0.5F;
constexpr float kTurnPause = 0.5F;
constexpr float kExitMove = 0.2F;
constexpr float kExitFade = 0.5F;
constexpr int kButtonPriority = -1000;
// The draw button stands under the plate, clear of the dealing hands that rest on it.
constexpr float kButtonGap = 6;

// The heaps of the left hand, as fractions of the window, less 100 units; those of the right have 500 more.
constexpr std::array<Vec2, ChiaBaiEffect::kHeapCount> kHeapPlaces{
    {{0.45F, 0.6F}, {0.45F, 0.42F}, {0.383F, 0.322F}, {0.28F, 0.5F}, {0.34F, 0.6F}}};
constexpr float kLeftShift = -100;
constexpr float kRightShift = 500;

// From a left heap onto a right one, or the other way.
struct Gathering {
  bool fromLeft;
  int from;
  int onto;
};
// Each of the ten heaps appears once: left 0, 2, 3 and right 0, 3 move, while left 1, 4 and right
// 1, 2, 4 stay and become the piles.
constexpr std::array<Gathering, ChiaBaiEffect::kHeapCount> kGatherings{
    {{true, 0, 4}, {true, 2, 1}, {true, 3, 2}, {false, 0, 1}, {false, 3, 4}}};

// Keeps the node where it is on screen while it changes parents.
void moveInto(Node& parent, const Ref<Node>& node) {
  // The place on screen is reached through the old parent, so it is taken before the node is
  // detached. Rotation and scale are not converted.
  const Vec2 world = node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : Vec2{};
  node->detachFromParent();
  node->setPosition(parent.convertToNodeSpace(world));
  parent.addChild(node);
}

int pick(std::size_t count) { return static_cast<int>(randomBelow(static_cast<int>(count))); }

}  // namespace

// The first back lies centered on the node's origin and the anchor is at the bottom left, so the
// node's position is the middle of that card. resetSlot spaces the slots by the scaled height set
// here.
GroupBaiEffect::GroupBaiEffect() : Sprite() {
  default_ = addAt(Sprite::create(art::kChanBack), anchor::kCenter, {});
  default_->setScale(kCardScale);
  default_->setRotation(kHeapTurn);
  default_->setVisible(false);
  setContentSize(default_->getContentSize() * kCardScale);
  setAnchorPoint(anchor::kBottomLeft);
  setAnchorIgnored(false);
}

void GroupBaiEffect::addBack(Vec2 position, float rotation) {
  const auto back = addAt(Sprite::create(art::kChanBack), anchor::kCenter, position);
  back->setScale(kCardScale);
  back->setRotation(rotation);
  cards_.push_back(back);
}

void GroupBaiEffect::showState() {
  hideDefaultCard();
  if (state_ == 0) addBack({}, kHeapTurn);
  if (state_ == 1) addBack({0.3F * getWidth(), 0}, kHeapTurn);
  ++state_;
}

void GroupBaiEffect::showGomBai() {
  clear();
  for (const float turn : kPileTurns) addBack({}, turn);
}

// Fades just what is in cards_: the drawn card, put straight into its pile, stays solid. The
// member hides the action of the same name, hence the namespace.
void GroupBaiEffect::fadeOut(float seconds) {
  for (const auto& card : cards_) card->runAction(cardhall::fadeOut(seconds));
}

void GroupBaiEffect::clear() {
  for (const auto& card : cards_) card->removeFromParent();
  cards_.clear();
  state_ = 0;
}

ChiaBaiEffect::ChiaBaiEffect(ChanView& view) : view_(view), window_(winSize()) {}

void ChiaBaiEffect::clear() {
  firstDealer_ = kNoSeat;
  hasDrawn_ = false;
  pendingDraw_.reset();
  firstPlayerLocation_ = firstDealerLocation_ = 0;
  slots_ = {};
  piles_.clear();
  left_ = {};
  right_ = {};
  gathered_ = placed_ = expected_ = 0;
  plate_ = nullptr;
  extra_ = nullptr;
  slotLayer_ = nullptr;
  button_ = nullptr;
  drawButton_ = nullptr;
  removeAllChildren();
}

void ChiaBaiEffect::prepare() {
  clear();
  const float w = window_.width;
  const float h = window_.height;
  for (int i = 0; i < kHeapCount; ++i) {
    // In a window 1000 wide, the first heap's 0.45 gives 450, so the left one stands at x = 350
    // and the right one at 950.
    const Vec2 place{kHeapPlaces[i].x * w, kHeapPlaces[i].y * h};
    left_.heaps[i] = addAt(GroupBaiEffect::create(), place + Vec2{kLeftShift, 0});
    right_.heaps[i] = addAt(GroupBaiEffect::create(), place + Vec2{kRightShift, 0});
  }
  plate_ = addAt(Sprite::create(art::kPlate), anchor::kCenter, {0.5F * w, 0.5F * h});
  for (Side* side : {&left_, &right_}) {
    side->hand = plate_->addAt(GroupBaiEffect::create(), {});
    side->hand->showDefailtCard();
  }
  extra_ = addAt(GroupBaiEffect::create(), anchor::kCenter, {200, 200});
  // A layer without size has its anchor at its origin, so it turns about the plate's center.
  // resetSlot comes last because it measures the plate and the left hand.
  slotLayer_ = addAt(Layer::create(), plate_->getPosition());
  slotLayer_->setContentSize({});
  resetSlot();
}

void ChiaBaiEffect::resetSlot() {
  const Vec2 p = plate_ ? plate_->getPosition() : Vec2{};
  const float h = 1.2F * (left_.hand ? left_.hand->getHeight() : 0);
  // Slots go by location, 1.2 card heights from the plate's center: a height of 50 gives 60. The
  // exits are offsets applied inside the turned slotLayer_, so each pile leaves outward from where
  // the turn has put it.
  slotPositions_ = {{{p.x, p.y - h}, {p.x - h, p.y}, {p.x, p.y + h}, {p.x + h, p.y}}};
  slotExits_ = {
      {{0, -0.3F * window_.height}, {-0.4F * window_.width, 0}, {0, 0.5F * window_.height}, {0.4F * window_.width, 0}}};
  slots_ = {};
}

void ChiaBaiEffect::startChiaBai(int firstDealer) {
  prepare();
  firstDealer_ = firstDealer;
  for (auto [side, isLeft] : {std::pair{&left_, true}, std::pair{&right_, false}}) {
    moveInto(*this, side->hand);
    deal(*side, isLeft);
  }
}

// Calls itself at the end of each move. Passes 0, 1 and 2 cover all five heaps; then pass is 3, so
// the hand stops once more at heap 0 and returns to the plate: 16 stops of 0.2 seconds. Both hands
// keep this pace, and the left one alone starts the gathering, so that it starts once.
void ChiaBaiEffect::deal(Side& side, bool isLeft) {
  const auto heap = side.heaps[side.index];
  side.hand->runAction(sequence(moveTo(kDealMove, heap->getPosition()), delay(kDealPause),
                                call(guarded(this, [this, &side, isLeft, heap = Handle<GroupBaiEffect>(heap)] {
                                  if (heap) heap->showState();
                                  ++side.index;
                                  if (side.pass <= 2) {
                                    if (side.index == kHeapCount) {
                                      ++side.pass;
                                      side.index = 0;
                                    }
                                    return deal(side, isLeft);
                                  }
                                  side.hand->runAction(sequence(moveTo(kDealMove, plate_->getPosition()),
                                                                delay(kDealPause), call(guarded(this, [this, isLeft] {
                                                                  if (isLeft) gomBai();
                                                                }))));
                                }))));
}

void ChiaBaiEffect::gomBai() {
  gathered_ = 0;
  piles_.clear();
  for (const auto& [fromLeft, from, onto] : kGatherings) {
    const auto moving = (fromLeft ? left_ : right_).heaps[from];
    const auto target = (fromLeft ? right_ : left_).heaps[onto];
    moving->setCardRotation(kHeapTurn);
    moving->runAction(sequence(
        moveTo(kGatherMove, target->getPosition()),
        call(guarded(this, [this, moving = Handle<GroupBaiEffect>(moving), target = Handle<GroupBaiEffect>(target)] {
          if (moving && target) onGomBaiComplete(refOf(*moving.get()), refOf(*target.get()));
        }))));
  }
}

void ChiaBaiEffect::onGomBaiComplete(const Ref<GroupBaiEffect>& moving, const Ref<GroupBaiEffect>& target) {
  moving->removeFromParent();
  // The draw went on with the piles that were there; a pile too late for it has no place.
  if (hasDrawn_) return target->removeFromParent();
  target->showGomBai();
  piles_.push_back(target);
  if (++gathered_ < kHeapCount) return;
  // exchange empties the waiting draw, so that it is used once. The return also leaves out the
  // button and the countdown, since the draw is already answered.
  if (const auto pending = std::exchange(pendingDraw_, std::nullopt))
    return drawFirstCard(pending->firstPlayer, pending->card);
  // A replay shows the piles again, but the draw only while the game waits for it.
  if (view_.getController().mayDrawFirstCard()) {
    button_ = addMenu(*plate_, kButtonPriority);
    drawButton_ = button_->addAt(Button::create(Sprite::create(art::kDraw), Sprite::create(art::kDrawPressed),
                                                guarded(this, &ChiaBaiEffect::onBocCaiButtonClick)),
                                 {0.5F, 1}, {plate_->getWidth() / 2, -kButtonGap});
    drawButton_->setDisabledLook(Sprite::create(art::kDrawPressed));
    updateDrawButton();
  }
  view_.showCountDownWaitBocCai();
}

// The refresh asks whether a draw is awaited, so the draw has to be sent first.
void ChiaBaiEffect::onBocCaiButtonClick() {
  view_.sendBocCai();
  updateDrawButton();
}

void ChiaBaiEffect::updateDrawButton() {
  if (drawButton_) drawButton_->setEnabled(!view_.getController().isAwaited(ChanCommand::BocCai));
}

void ChiaBaiEffect::bocCaiSucc(int firstPlayer, ChanCard card) {
  // Nothing is being dealt, or the card is drawn already.
  if (!plate_ || hasDrawn_) return;
  // Too early for any pile: the draw waits for the gathering to end.
  if (piles_.empty()) {
    // A later answer replaces one that waits. With two piles landed, the draw goes ahead at once
    // with those two: one is cut and the other takes the card.
    pendingDraw_ = Draw{firstPlayer, card};
    return;
  }
  drawFirstCard(firstPlayer, card);
}

// Needs plate_ and at least one pile to pick from, which both callers see to. The locations are
// kept now for the slots and the turn, which come after the flights.
void ChiaBaiEffect::drawFirstCard(int firstPlayer, ChanCard card) {
  hasDrawn_ = true;
  firstPlayerLocation_ = view_.getLocation(firstPlayer);
  firstDealerLocation_ = view_.getLocation(firstDealer_);
  if (button_) std::exchange(button_, nullptr)->removeFromParent();
  drawButton_ = nullptr;

  const Vec2 center = plate_->getPosition();
  // One pile is cut away, unless it is the only one there, which takes the card.
  if (piles_.size() > 1) {
    // A copy, not a reference: erase moves the elements of piles_ while it still compares them
    // with cut.
    const auto cut = piles_[pick(piles_.size())];
    std::erase(piles_, cut);
    cut->runAction(sequence(moveTo(kPlaceMove, center), removeSelf()));
  }

  const auto chosen = piles_[pick(piles_.size())];
  const auto drawn = addAt(ChanCardSprite::create(card, false), anchor::kCenter, center);
  drawn->runAction(
      sequence(moveTo(kPlaceMove, chosen->getPosition()),
               call(guarded(this, [this, drawn = Handle<Node>(drawn.get()), chosen = Handle<GroupBaiEffect>(chosen)] {
                 if (drawn && chosen) addLocCardComplete(refOf(*drawn.get()), refOf(*chosen.get()));
               }))));
}

// Of five piles, one was cut, the chosen one goes to the dealer's slot and the other three fill
// the free slots in order. With fewer, some slots stay empty and the later steps skip them.
void ChiaBaiEffect::addLocCardComplete(const Ref<Node>& card, const Ref<GroupBaiEffect>& pile) {
  moveInto(*pile, card);
  card->setRotation(0);
  resetSlot();
  // A dealer without a chair still needs a slot, and clamp keeps the index within the four.
  const int dealer = std::clamp(firstDealerLocation_, 0, 3);
  slots_[dealer] = pile;
  std::erase(piles_, pile);
  for (auto& slot : slots_) {
    if (slot || piles_.empty()) continue;
    slot = piles_.front();
    piles_.erase(piles_.begin());
  }
  placed_ = 0;
  expected_ = 0;
  // expected_ is final before a pile can land, as each flight takes kPlaceMove and this loop
  // finishes first.
  for (int i = 0; i < 4; ++i) {
    if (!slots_[i]) continue;
    ++expected_;
    slots_[i]->runAction(sequence(moveTo(kPlaceMove, slotPositions_[i]),
                                  call(guarded(this, [this, pile = Handle<GroupBaiEffect>(slots_[i])] {
                                    if (pile) moveToSlotComplete(refOf(*pile.get()));
                                  }))));
  }
}

void ChiaBaiEffect::moveToSlotComplete(const Ref<GroupBaiEffect>& pile) {
  moveInto(*slotLayer_, pile);
  if (++placed_ == expected_) rotationToFirstTurn();
}

void ChiaBaiEffect::rotationToFirstTurn() {
  const int d = firstPlayerLocation_ - firstDealerLocation_;
  const float angle = d == -1 ? -90.0F : 90.0F * static_cast<float>(std::abs(d) == 3 ? 1 : std::abs(d));
  slotLayer_->runAction(
      sequence(rotateTo(kTurnTime, angle), delay(kTurnPause), call(guarded(this, &ChiaBaiEffect::rotationComplete))));
}

// The chosen pile at least has a slot, so there is always a first exit to carry the call to clear.
// One is enough: the exits all take kExitMove, and clear removes every pile.
void ChiaBaiEffect::rotationComplete() {
  bool isFirst = true;
  for (int i = 0; i < 4; ++i) {
    if (!slots_[i]) continue;
    slots_[i]->fadeOut(kExitFade);
    auto exit = moveBy(kExitMove, slotExits_[i]);
    slots_[i]->runAction(std::exchange(isFirst, false)
                             ? sequence(std::move(exit), call(guarded(this, [this] { clear(); })))
                             : std::move(exit));
  }
}

}  // namespace cardhall
