// The modal frame of the shop's popups: a picture in the middle of a dimmed screen, with a close button on its corner.
#pragma once

#include "ui/dialogs/Popup.h"

namespace cardhall {

class Menu;

struct FramedPopupStyle {
  PopupStyle popup;
  // A 9-patch when `size` is given; else a sprite at its own size.
  std::string_view picture;
  Size size;
  // The close button's centre, from the frame's top right corner.
  Vec2 closeOffset;
  // That of the panel's menu; one less than the popup's unless given.
  int menuPriority = 0;
  // The frame is hidden until show().
  bool isHiddenAtFirst = true;
};

class FramedPopup : public Popup {
 protected:
  explicit FramedPopup(const FramedPopupStyle& style);

  // The menu that holds the close button.
  const Ref<Menu>& getMenu() const { return menu_; }
  Size getFrameSize() const { return getPanel()->getContentSize(); }

 private:
  Ref<Menu> menu_;
};

}  // namespace cardhall
