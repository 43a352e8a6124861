/*
 * Implements the shared life of modal popups: an optional dimming layer, a panel that pops in, and
 * touches that are claimed while the popup is shown. The style's choice for outside touches is
 * acted on at press or at release, and both lead to onTouchOutside().
 */
#include "ui/dialogs/Popup.h"

#include "core/media/SoundManager.h"
#include "engine/render/ColorLayer.h"
#include "ui/effects/Motion.h"
#include "ui/widgets/ButtonUtil.h"

namespace cardhall {

Popup::Popup(const PopupStyle& style) : OnTopObjectUtil(style.touchPriority), outsideTouch_(style.outsideTouch) {
  if (style.dimming > 0) addChild(ColorLayer::create(color::kBlack, style.dimming));
}

void Popup::show() {
  setVisible(true);
  if (panel_) popIn(*panel_);
}

void Popup::close() {
  // A second close() finds no parent and does nothing, so the sound is not repeated.
  if (!getParent()) return;
  SoundManager::playCloseWindow();
  removeFromParent();
}

// Needs setPanel() first, as it dereferences the panel.
Ref<Menu> Popup::addPanelMenu(int z) { return addMenu(*panel_, getTouchPriority() - 1, z); }

bool Popup::touchBegan(const Touch& touch) {
  if (!isShown()) return false;
  if (outsideTouch_ == OutsideTouch::ClosesSilentlyOnPress && isOutsidePanel(touch)) onTouchOutside();
  return true;
}

void Popup::touchEnded(const Touch& touch) {
  if (outsideTouch_ == OutsideTouch::ClosesOnRelease && isOutsidePanel(touch)) onTouchOutside();
}

void Popup::onTouchOutside() {
  if (outsideTouch_ == OutsideTouch::ClosesSilentlyOnPress) return removeFromParent();
  close();
}

// Measured at full size, so that a quick tap on a panel that is still growing does not close it.
bool Popup::isOutsidePanel(const Touch& touch) const {
  // Without a panel no touch counts as outside.
  if (!panel_) return false;
  const Size size = panel_->getContentSize();
  // A panel of 200 by 100 centred at (400, 300) covers the area from (300, 250).
  const Rect area{panel_->getPosition() - size.at(panel_->getAnchorPoint()), size};
  return !area.contains(convertToNodeSpace(touch.location));
}

}  // namespace cardhall
