// The popup that announces free money.
#pragma once

#include "ui/dialogs/Popup.h"

namespace cardhall {

class Label;

// The start-up capital is given once and has to be accepted; support is given when the player has run out.
enum class GiftType { StartUp, Support };

class Gift : public Popup {
 public:
  static Ref<Gift> create(GiftType type) { return make<Gift>(type); }
  explicit Gift(GiftType type);

  // How many of the support gifts have been used, this one included.
  void setNumSupport(int count);

  // The coins of an accepted gift fly from the window's centre to the player header, with their sound.
  static void showerHeaderWithCoins();
  // Accepts the start-up capital.
  static void sendOneTimeGift();
  // Asks for support.
  static void sendSupportBean();

 private:
  void onEnterTransitionDidFinish() override;
  void onClickOk();

  GiftType type_;
  Ref<Label> counter_;
};

}  // namespace cardhall
