// The form that creates an account and logs the player in with it.
#pragma once

#include "lobby/login/AccountForm.h"

namespace cardhall {

struct PortalAnswer;

class RegisterLayout : public AccountForm {
 public:
  static Ref<RegisterLayout> create() { return make<RegisterLayout>(); }
  RegisterLayout();

  // The login scene hears it (RegisterLayoutDelegate).
  // By then the data model is filled, the token stored and the form closed.
  Signal<> registered;

 private:
  void onRegister();
  void onRegisterResponse(const PortalAnswer& answer);

  Ref<EditBox> userName_;
  Ref<EditBox> password_;
  Ref<EditBox> confirmation_;
};

}  // namespace cardhall
