// The portal's money calls. Each shows its own result to the player and brings the data model up to date.
#pragma once

#include <string_view>

#include "core/CoreEvents.h"
#include "core/model/Session.h"
#include "core/model/UserVO.h"
#include "core/portal/PortalAnswer.h"

namespace cardhall {

// What a payment's answer needs to know of the moment it was asked for.
struct PaymentAsked {
  // Its busy overlay, which the answer ends unless a newer request's has replaced it.
  WaitTicket wait = 0;
  // The answer's balance stands unless a newer one came since.
  int goldRevision = UserVO::goldRevision;
};

struct ApiPayment {
  using Asked = PaymentAsked;

  // Tops up with a telecom scratch card.
  static void payCard(int cardType, std::string_view pin, std::string_view serial);
  // Exchanges gold for a scratch card.
  static void changeReward(int awardId, int vendorId);
  // Has a store purchase verified and credited, for the player who started it. For another session than the one that
  // stands, it is sent with that player's token and its answer changes nothing here, unless that player is the one
  // signed in again now: then it goes as theirs now. The receipt is kept (see KeptReceipts) until the portal credits or
  // refuses it.
  static void sendIAP(std::string_view sign, std::string_view token, const Session& buyer = Session::current());
  // Sends again, with the token of the session that stands, the receipts of its player that the portal has not settled.
  static void resendKeptReceipts();
  static void getHistory();

  static void onPayCardResponse(const PortalAnswer& answer, const Asked& asked = {});
  static void onChangeRewardResponse(const PortalAnswer& answer, const Asked& asked = {});
  static void onIAPResponse(const PortalAnswer& answer, const Asked& asked = {});
  static void onHistoryResponse(const PortalAnswer& answer);
};

}  // namespace cardhall
