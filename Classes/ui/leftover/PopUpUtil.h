// A plain popup base with a backdrop and an exit button. No screen uses it at present; see Popup.
#pragma once

#include "ui/dialogs/OnTopObjectUtil.h"

namespace cardhall {

class PopUpUtil : public OnTopObjectUtil {
 public:
  PopUpUtil();

  void createExitButton(Callback onExit);
  void setExitButtonPosition(Vec2 position);
  void exit() { removeFromParent(); }

 private:
  Ref<Node> exitButton_;
};

}  // namespace cardhall
