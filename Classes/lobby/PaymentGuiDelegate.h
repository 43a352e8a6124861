// A screen that payment panels can cover, with the blocker that keeps touches from it meanwhile.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace cardhall {

// The blocker starts switched off.
class PaymentGuiDelegate : public Layer {
 public:
  PaymentGuiDelegate();

  void enterGuiPayment() { setTouchLayer(true); }
  void setTouchLayer(bool isBlocking) { blocker_->setTouchEnabled(isBlocking); }
  // A panel calls this when it closes.
  void comeBack();

  // Adds a payment panel as a child. It removes itself when it closes.
  void addPanel(Ref<Node> panel);

 protected:
  virtual void onComeBack() {}

  // Takes away every panel that is open, and the blocker with them.
  void removePanels();
  // Stands in for the card top-up while the operator has that switched off: the store's packages, if those are on.
  void offerPackages();

 private:
  Ref<Node> blocker_;
  std::vector<Handle<Node>> panels_;
};

}  // namespace cardhall
