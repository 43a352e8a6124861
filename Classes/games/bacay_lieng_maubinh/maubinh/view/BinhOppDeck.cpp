/*
 * Lays out an opponent's seat and switches between two badges that share one spot, one for
 * arranging and one for done. The end of the deal and every ready message lead to onReady(), which
 * shows exactly one of them, while reload() and the end of the game hide both. The seat at the top
 * is wide and the others are tall, so the positions are chosen by isAtTop().
 */
#include "games/bacay_lieng_maubinh/maubinh/view/BinhOppDeck.h"

#include "engine/render/Sprite.h"
#include "ui/shell/OnOffMessage.h"

namespace cardhall {
namespace {

namespace art {
constexpr auto kSideFrame = "contentUI/contentBINH/v2/mb_khung_02.png";
constexpr auto kTopFrame = "contentUI/contentBINH/v2/mb_khung_03.png";
constexpr auto kDone = "contentUI/contentBINH/v2/mb_xepxong.png";
constexpr auto kArranging = "contentUI/contentBINH/v2/mb_dangxep.png";
}  // namespace art

constexpr Size kSideSize{162, 334};
constexpr Size kTopSize{342, 197};

}  // namespace

BinhOppDeck::BinhOppDeck(const st_PlayerFull& player, MBLocation location)
    : BinhDeck(player, location, location == MBLocation::Top ? kTopSize : kSideSize,
               location == MBLocation::Top ? art::kTopFrame : art::kSideFrame) {
  frame_->setScale(1.05F);
  if (isAtTop()) {
    getProfile().place(anchor::kLeft, {10, getHeight() / 2});
  } else {
    getProfile().place(anchor::kTop, {getWidth() / 2, getHeight() - 15});
  }

  const Vec2 badgePoint = isAtTop() ? Vec2{173, 100} : Vec2{10, 75};
  doneBadge_ = addAt(Sprite::create(art::kDone), anchor::kBottomLeft, badgePoint, kBadgeZ);
  arrangingBadge_ = addAt(Sprite::create(art::kArranging), anchor::kBottomLeft, badgePoint, kBadgeZ);
  OnOffMessage::onMessageWithLoading(*arrangingBadge_, {0, 10}, DotSize::Small);
  // Hides both badges, so it has to follow their creation.
  BinhOppDeck::notiEndGame();
}

// At the top the cards start 35 to the right of the profile, so the result depends on where the
// constructor placed it.
float BinhOppDeck::getStartX() const { return isAtTop() ? getProfile().getBoundingBox().right() + 35 : 5; }

Vec2 BinhOppDeck::getLocationByIndex(int position) const {
  const Slot slot = slotOf(position);
  // At a side seat, column 2 of row 1 gives x = 5 + 60 - 2 = 63 and y = 5 + 40 = 45.
  return Vec2{getStartX(), isAtTop() ? 27 : 5} + Vec2{30 * slot.column - 2, 40 * slot.row};
}

Vec2 BinhOppDeck::getCardLocationOpenChi(int position) const {
  // In a row of five, column 4 becomes 1, an offset of 70 - 3 = 67, and column 0 becomes -3, an
  // offset of -213.
  int column = slotOf(position).column;
  // On the right the row spreads towards the middle of the table.
  if (getLoc() == MBLocation::Right) column -= position < MBPlayerCardLogic::sizeOf(MBChi::Top) ? 1 : 3;
  return Vec2{getStartX(), isAtTop() ? getProfile().getBoundingBox().bottom() : 0} + Vec2{70 * column - 3, 5};
}

void BinhOppDeck::reload() {
  BinhDeck::reload();
  notiEndGame();
}

void BinhOppDeck::onReady(bool isReady) {
  // A deal that ended later would call onReady(false) and put the arranging badge back over a
  // finished hand.
  cancelDealEnd();
  doneBadge_->setVisible(isReady);
  arrangingBadge_->setVisible(!isReady);
}

void BinhOppDeck::notiEndGame() {
  cancelDealEnd();
  doneBadge_->setVisible(false);
  arrangingBadge_->setVisible(false);
}

// Either announcement uncovers an opponent's hand, special or fouled.
void BinhOppDeck::compareBai(bool) {
  const auto kind = getHand().GetPlayerCardsKind();
  if (kind && kind != MBHandKind::Ordinary) showCompareBinh(*kind);
}

}  // namespace cardhall
