#include "core/portal/ApiPayment.h"

#include "core/CoreEvents.h"
#include "core/model/HistoryVO.h"
#include "core/model/JsonGold.h"
#include "core/model/UserVO.h"
#include "core/portal/ApiPortal.h"

namespace cardhall {
namespace {

constexpr float kPaymentWait = 30;
constexpr float kReceiptWait = 15;
// The one call whose success is not 0.
constexpr int kCardAccepted = 1;

void finishPayment(const PortalAnswer& answer, int successCode, const ApiPayment::Asked& asked) {
  const CoreEvents& events = CoreEvents::getInstance();
  events.endWaiting(asked.wait);
  events.paymentEnded.emit();
  if (!answer.isReadable) return;

  answer.showMessage();
  if (answer.code == successCode) {
    // A game server that gave a balance since the request was sent knows better.
    UserVO::setGoldAsOf(asked.goldRevision, readGold(answer.data["g"], UserVO::gold));
    events.profileChanged.emit();
  }
  answer.reportExpiredToken();
}

// Under a busy overlay of its own; the answer is left out once the session has ended (ApiPortal::sendRequest).
template <class Respond>
void sendPayment(const ApiPortal& request, float waitSeconds, Respond respond) {
  const ApiPayment::Asked asked{.wait = CoreEvents::getInstance().startWaiting(waitSeconds)};
  request.sendRequest([asked, respond](const PortalAnswer& answer) { respond(answer, asked); });
}

}  // namespace

void ApiPayment::payCard(int cardType, std::string_view pin, std::string_view serial) {
  sendPayment(ApiPortal(ApiPortal::kPayment, "pay_card")
                  .putParams("card_type", cardType)
                  .putParams("pin", pin)
                  .putParams("seri", serial),
              kPaymentWait, onPayCardResponse);
}

void ApiPayment::changeReward(int awardId, int vendorId) {
  sendPayment(
      ApiPortal(ApiPortal::kAward, "change_award").putParams("award_id", awardId).putParams("vendor_id", vendorId),
      kPaymentWait, onChangeRewardResponse);
}

void ApiPayment::sendIAP(std::string_view sign, std::string_view token, const Session& buyer) {
  ApiPortal request(ApiPortal::kPayment, "iap", buyer);
  request.putParams("iapSign", sign).putParams("iapToken", token);
  // The portal credits the player who paid, whoever is signed in now; only the buyer's own session hears of it.
  if (!buyer.isCurrent()) return request.sendRequest([](const PortalAnswer&) {});
  sendPayment(request, kReceiptWait, onIAPResponse);
}

void ApiPayment::getHistory() { ApiPortal(ApiPortal::kAward, "history").sendRequest(onHistoryResponse); }

void ApiPayment::onPayCardResponse(const PortalAnswer& answer, const Asked& asked) {
  finishPayment(answer, kCardAccepted, asked);
}

void ApiPayment::onChangeRewardResponse(const PortalAnswer& answer, const Asked& asked) {
  finishPayment(answer, PortalAnswer::kSuccess, asked);
}

void ApiPayment::onIAPResponse(const PortalAnswer& answer, const Asked& asked) {
  finishPayment(answer, PortalAnswer::kSuccess, asked);
}

void ApiPayment::onHistoryResponse(const PortalAnswer& answer) {
  if (answer.isSuccess()) {
    HistoryVO::updateByJSON(answer.data);
    CoreEvents::getInstance().historyChanged.emit();
  } else if (answer.isReadable) {
    answer.showMessage();
    answer.reportExpiredToken();
  }
}

}  // namespace cardhall
