// The form that changes the password of the account that is logged in.
#pragma once

#include "lobby/login/AccountForm.h"

namespace cardhall {

// A logout closes it.
class ChangePasswordLayout : public AccountForm {
 public:
  static Ref<ChangePasswordLayout> create() { return make<ChangePasswordLayout>(); }
  // Puts a new form over the current scene.
  static void open();
  ChangePasswordLayout();

 private:
  void onRegister();

  Ref<EditBox> currentPassword_;
  Ref<EditBox> newPassword_;
  Ref<EditBox> confirmation_;
};

}  // namespace cardhall
