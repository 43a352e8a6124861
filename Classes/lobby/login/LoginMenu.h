// The buttons in a lobby screen's top right corner: rewards, mail, support and the drop-down menu.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace cardhall {

class Button;
class CountBadge;
struct st_MenuSubData;

// Anchored at its top right corner. Its badges also follow CoreEvents::badgesChanged.
class LoginMenu : public Layer {
 public:
  static Ref<LoginMenu> create() { return make<LoginMenu>(); }
  LoginMenu();

  // Redraws the numbers of rewards, mails and notices that are waiting.
  void reloadEventNum();
  // A player who is not logged in has only the drop-down.
  void showFullMenu(bool isLoggedIn);

 private:
  static std::vector<st_MenuSubData> listSubMenu();
  void onSubMenuBtnClicked();

  Ref<Button> giftButton_;
  Ref<Button> mailButton_;
  Ref<Button> hotlineButton_;
  Ref<Button> subMenuButton_;
  Ref<CountBadge> giftBadge_;
  Ref<CountBadge> mailBadge_;
  Ref<CountBadge> newsBadge_;
};

}  // namespace cardhall
