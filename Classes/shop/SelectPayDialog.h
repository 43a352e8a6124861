// A choice between a telecom card and the store, for a build that offers both behind one button. No screen opens it.
#pragma once

#include "shop/FramedPopup.h"

namespace cardhall {

class LoginView;

class SelectPayDialog : public FramedPopup {
 public:
  static Ref<SelectPayDialog> create(LoginView& root) { return make<SelectPayDialog>(root); }
  explicit SelectPayDialog(LoginView& root);

 private:
  void onNapCardClick();
  void onNapIAPClick();

  Handle<LoginView> root_;
};

// Ways to reach the operator: a mail to support, and the social page. No screen opens it.
class SupportView : public FramedPopup {
 public:
  static Ref<SupportView> create() { return make<SupportView>(); }
  SupportView();
};

}  // namespace cardhall
