// The button for one of the two amounts of a side bet.
#pragma once

#include "com/security/network/Gold.h"
#include "engine/widgets/Button.h"

namespace cardhall {

class Label;

// It takes touches in an area of twice its size. Pressed it looks chosen, and disabled too unless its level is plain.
class BaCayBtn : public Button {
 public:
  enum class Status { Plain, Chosen, Blank, Settled };

  static Ref<BaCayBtn> create(Callback onTap) { return make<BaCayBtn>(std::move(onTap)); }
  explicit BaCayBtn(Callback onTap);

  // Settled keeps the picture of the status before.
  void setStatus(Status status);
  void setBet(Gold amount);
  void setPressed(bool isPressed) override;

 private:
  Status status_ = Status::Plain;
  Ref<Label> amount_;
};

}  // namespace cardhall
