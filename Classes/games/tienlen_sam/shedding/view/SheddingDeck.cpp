/*
 * Lays out a seat whose row of cards is rebuilt from nothing at every change. create() picks the
 * owner's form, which shows known cards face up, or the opponent's form, which is given a count
 * and shows that many unknown cards. Both hand their row to layOut() with a starting point and a
 * step.
 */
#include "games/tienlen_sam/shedding/view/SheddingDeck.h"

#include <algorithm>

#include "games/tienlen_sam/shedding/view/SheddingCardSprite.h"
#include "games/tienlen_sam/shedding/view/SheddingPosition.h"
#include "ui/widgets/ButtonUtil.h"
#include "ui/widgets/LabelUtil.h"

namespace cardhall {
namespace {

namespace art {
constexpr auto kButton = "function_sbutton_blue_normal.9.png";
}

}  // namespace

Ref<SheddingDeck> SheddingDeck::create(const st_PlayerFull& player, int position, bool isOwner) {
  if (isOwner) return make<OwnerSheddingDeck>(player);
  return make<OpposerSheddingDeck>(player, position);
}

SheddingDeck::SheddingDeck(const st_PlayerFull& player)
    : SeatView(player),
      status_(addAt(LabelUtil::createLabelUtil("", 20), anchor::kTop, {getWidth() / 2, 0})),
      cards_(addChild(Node::create())) {}

void SheddingDeck::setStatus(Status status) {
  switch (status) {
    case Status::None: return status_->setString("");
    case Status::Passed: return status_->setString("Bo luot");
    case Status::Cutting: return status_->setString("Dang chat");
  }
}

void SheddingDeck::layOut(const std::vector<MaybeCard>& cards, Vec2 first, Vec2 step) {
  cards_->removeAllChildren();
  Vec2 position = first;
  for (const MaybeCard card : cards) {
    cards_->addAt(createSheddingCard(card), anchor::kBottomLeft, position);
    position += step;
  }
}

OwnerSheddingDeck::OwnerSheddingDeck(const st_PlayerFull& player) : SheddingDeck(player) {
  addMenu(*this)->addAt(ButtonUtil::createButtonWithImage(art::kButton, {}), anchor::kBottomLeft,
                        {10, getHeight() + 15});
}

void OwnerSheddingDeck::setCards(SheddingCards::View cards) {
  layOut(std::vector<MaybeCard>(cards.begin(), cards.end()), {getWidth() + 20, 10}, {50, 0});
}

OpposerSheddingDeck::OpposerSheddingDeck(const st_PlayerFull& player, int position) : SheddingDeck(player) {
  // The shape set here also decides how setCardCount() stacks the cards: 50 by 200 makes them run
  // down by 3, 200 by 120 makes them run right by 6.
  const bool isAtSide = position == shedding_position::kLeft || position == shedding_position::kRight;
  Node::setContentSize(isAtSide ? Size{50, 200} : Size{200, 120});
}

void OpposerSheddingDeck::setCardCount(int count) {
  // The stack runs along the longer side.
  const Vec2 step = getHeight() > getWidth() ? Vec2{0, -3} : Vec2{6, 0};
  // An empty MaybeCard stands for a card that is not known. The clamp keeps a negative count from
  // becoming a huge vector size and caps the stack at one card for each rank.
  layOut(std::vector<MaybeCard>(std::clamp(count, 0, Card::kRankCount)), {getProfile().getWidth() + 20, 10}, step);
}

}  // namespace cardhall
