// The full-screen panel in which the player exchanges gold for a telecom card, with the way to the exchange history.
#pragma once

#include "shop/PaymentPanel.h"

namespace cardhall {

class SelectBoxUtil;

// Hosted like the card top-up, its sister.
class GiftCard : public PaymentPanel {
 public:
  static Ref<GiftCard> create(PaymentGuiDelegate* host) { return make<GiftCard>(host); }
  explicit GiftCard(PaymentGuiDelegate* host);

 private:
  Ref<PaymentPanel> createOtherPage(PaymentGuiDelegate* host) override;
  void onBtnClicked();
  void onBtnHistoryClick();

  Ref<SelectBoxUtil> vendors_;
  Ref<SelectBoxUtil> awards_;
};

}  // namespace cardhall
