/*
 * Shows the shared ranking in a popup with a title, a close button and a list. The list is filled
 * once by the constructor and again whenever rankingChanged is emitted, both through reloadData(),
 * which hands over a copy of RankVO's players.
 */
#include "lobby/rank/RankView.h"

#include "core/CoreEvents.h"
#include "lobby/rank/RankList.h"
#include "ui/Kit.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kBackground = "contentUI/common/rank/bg.png";
constexpr std::string_view kTitle = "contentUI/common/rank/title.png";
constexpr std::string_view kClose = "contentUI/common/profile/icon_close.png";
}  // namespace art

constexpr int kTouchPriority = -9000;
constexpr int kButtonPriority = -9031;
constexpr float kRowHeight = 60;

}  // namespace

RankView::RankView() : Popup({.touchPriority = kTouchPriority, .outsideTouch = OutsideTouch::ClosesOnRelease}) {
  const auto panel = setPanel(Sprite::create(art::kBackground));
  const Size size = panel->getContentSize();
  panel->setVisible(false);
  addMenu(*panel, kButtonPriority, 1)
      ->addAt(ButtonUtil::createButtonWithImage(art::kClose, guarded(this, &Popup::close)), {0.6, 0.62},
              size.at(anchor::kTopRight));
  panel->addAt(Sprite::create(art::kTitle), {size.width / 2, size.height - 20});
  // A panel of 700 by 600 leaves the list 600 by 400, with 50 free at either side, 60 below and
  // 140 above.
  list_ = panel->addAt(RankList::create(size - Size{100, 200}, kRowHeight), {50, 60});

  // The signal reports later changes, so the ranking that is already there has to be loaded by
  // hand.
  reloadData();
  CoreEvents::getInstance().rankingChanged.connect(this, &RankView::reloadData);
}

void RankView::reloadData() { list_->setPlayers(RankVO::ranks_arr); }

}  // namespace cardhall
