// The store's five packages, of which a tap asks the host to run the purchase; and the list of in-app items.
#pragma once

#include "ui/dialogs/Popup.h"

namespace cardhall {

class ColumnList;
class Menu;

// The caller adds it as a child of the screen it covers. A tap outside its frame takes it away silently.
class PaymentPopupView : public Popup {
 public:
  static Ref<PaymentPopupView> create() { return make<PaymentPopupView>(); }
  PaymentPopupView();

  // The packages take one less.
  void setTouchPriority(int priority) override;

 private:
  static void onPaymentPackage(int package);

  Ref<Menu> packages_;
};

// The items of PaymentVO::listIAP, in the list popup's columns. No screen opens it.
class IAPView : public Popup {
 public:
  static Ref<IAPView> create() { return make<IAPView>(); }
  IAPView();

  void reloadData();
  bool touchBegan(const Touch& touch) override;

 private:
  Ref<ColumnList> list_;
};

}  // namespace cardhall
