// The two one-time rewards for promoting the game: liking its social page, and rating it in the store.
#pragma once

#include "core/CoreEvents.h"
#include "ui/dialogs/Popup.h"

namespace cardhall {

class Button;
struct PaymentAsked;
struct PortalAnswer;

// A claim marks its event taken while it is under way, and clears the mark again if it fails.
class VoteView : public Popup {
 public:
  static constexpr int kZ = 100;

  static Ref<VoteView> create() { return make<VoteView>(); }
  VoteView();

  // Over the running scene, shown.
  static void open();

  static void updateEventId(int eventId, bool isTaken);

 private:
  void onLikeBtnClick();
  void onVoteBtnClick();
  void claim(int eventId);
  // What an answer settles whether or not the popup is still open, and then what the open popup shows of it.
  static void settleClaim(int eventId, const PortalAnswer& answer, const PaymentAsked& asked);
  void onClaimAnswer(int eventId, const PortalAnswer& answer);
  static void onDisableBtn(Button& button);
  Button& buttonOf(int eventId) const;

  Ref<Button> like_;
  Ref<Button> vote_;
};

}  // namespace cardhall
