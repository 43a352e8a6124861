// The portal's money calls. Each shows its own result to the player and brings the data model up to date.
#pragma once

#include <string_view>

#include "core/portal/PortalAnswer.h"

namespace cardhall {

struct ApiPayment {
  // Tops up with a telecom scratch card.
  static void payCard(int cardType, std::string_view pin, std::string_view serial);
  // Exchanges gold for a scratch card.
  static void changeReward(int awardId, int vendorId);
  // Has a store purchase verified and credited.
  static void sendIAP(std::string_view sign, std::string_view token);
  static void getHistory();

  static void onPayCardResponse(const PortalAnswer& answer);
  static void onChangeRewardResponse(const PortalAnswer& answer);
  static void onIAPResponse(const PortalAnswer& answer);
  static void onHistoryResponse(const PortalAnswer& answer);
};

}  // namespace cardhall
