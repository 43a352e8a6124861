// The full-screen panel in which the player tops up the account with a telecom scratch card.
#pragma once

#include "shop/PaymentPanel.h"

namespace cardhall {

class EditBox;
class SelectBoxUtil;

// Added to its host, whose touch blocker is on meanwhile; it tells the host through comeBack() when it leaves.
class VendorPayment : public PaymentPanel {
 public:
  static Ref<VendorPayment> create(PaymentGuiDelegate* host) { return make<VendorPayment>(host); }
  explicit VendorPayment(PaymentGuiDelegate* host);

 private:
  Ref<PaymentPanel> createOtherPage(PaymentGuiDelegate* host) override;
  void onBtnClicked();
  void onBtnNapIAP();

  Ref<SelectBoxUtil> vendors_;
  Ref<EditBox> serial_;
  Ref<EditBox> pin_;
};

}  // namespace cardhall
