/*
 * Adds a dealer's mark, a watching badge and a floating gold change to a seat. The dealer's icon
 * is made once and then shown or hidden, whereas the badge is taken off and built anew by
 * setViewer.
 */
#include "games/table/betting/BettingSeat.h"

#include "engine/render/Sprite.h"
#include "ui/effects/CommonTip.h"
#include "ui/shell/OnOffMessage.h"

namespace cardhall {

namespace art {
constexpr auto kDealer = "contentUI/contentBaCay/icon_chuong.png";
constexpr auto kWatching = "contentUI/contentBINH/v2/mb_dangxem.png";
}  // namespace art

namespace {

constexpr int kDealerIconZ = 10000;
constexpr int kWatchingZ = 300;
constexpr int kMoneyTipZ = 10000;

constexpr int kWatchingTag = 300;

}  // namespace

BettingSeat::BettingSeat(const st_PlayerFull& player, bool isOwn) : SeatView(player), isOwn_(isOwn) {
  getProfile().setZOrder(kProfileZ);
  dealerIcon_ = getProfile().addAt(Sprite::create(art::kDealer), anchor::kCenter, {100, 55}, kDealerIconZ);
  dealerIcon_->setVisible(false);
}

void BettingSeat::setIsDealer(bool isDealer) {
  dealerIcon_->setVisible(isDealer);
  getProfile().setBgDealer(isDealer);
}

void BettingSeat::setViewer(bool isViewer) {
  SeatView::setViewer(isViewer);
  // Comes before the early return, so that it both clears the badge when watching ends and keeps
  // repeated calls from stacking badges.
  removeChildByTag(kWatchingTag);
  if (!isViewer || !isOwn_) return;
  const auto badge = addChild(Sprite::create(art::kWatching), kWatchingZ, kWatchingTag);
  // Over the faded picture, clear of the gold.
  badge->place(anchor::kCenter, getProfileCenter());
  OnOffMessage::onMessageWithLoading(*badge, {0, 10}, DotSize::Small);
}

void BettingSeat::updateGoldWithTip(Gold change) {
  getProfile().addChip(change, true);
  // A change of 0 still reaches addChip but floats no tip.
  if (change != 0) CommonTip::showMoneyTip(change, convertToWorldSpace(getProfileCenter()), 0, kMoneyTipZ);
}

}  // namespace cardhall
