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

void finishPayment(const PortalAnswer& answer, int successCode) {
  const CoreEvents& events = CoreEvents::getInstance();
  events.waitingEnded.emit();
  events.paymentEnded.emit();
  if (!answer.isReadable) return;

  answer.showMessage();
  if (answer.code == successCode) {
    UserVO::gold = readGold(answer.data["g"], UserVO::gold);
    events.profileChanged.emit();
  }
  answer.reportExpiredToken();
}

}  // namespace

void ApiPayment::payCard(int cardType, std::string_view pin, std::string_view serial) {
  CoreEvents::getInstance().waitingStarted.emit(kPaymentWait);
  ApiPortal(ApiPortal::kPayment, "pay_card")
      .putParams("card_type", cardType)
      .putParams("pin", pin)
      .putParams("seri", serial)
      .sendRequest(ApiPortal::forThisSession(onPayCardResponse));
}

void ApiPayment::changeReward(int awardId, int vendorId) {
  CoreEvents::getInstance().waitingStarted.emit(kPaymentWait);
  ApiPortal(ApiPortal::kAward, "change_award")
      .putParams("award_id", awardId)
      .putParams("vendor_id", vendorId)
      .sendRequest(ApiPortal::forThisSession(onChangeRewardResponse));
}

void ApiPayment::sendIAP(std::string_view sign, std::string_view token) {
  CoreEvents::getInstance().waitingStarted.emit(kReceiptWait);
  ApiPortal(ApiPortal::kPayment, "iap")
      .putParams("iapSign", sign)
      .putParams("iapToken", token)
      .sendRequest(ApiPortal::forThisSession(onIAPResponse));
}

// An answer that comes after a logout, or after another player's login, is not this player's.
void ApiPayment::getHistory() {
  ApiPortal(ApiPortal::kAward, "history").sendRequest([token = UserVO::getToken()](const PortalAnswer& answer) {
    if (!token.empty() && token == UserVO::getToken()) onHistoryResponse(answer);
  });
}

void ApiPayment::onPayCardResponse(const PortalAnswer& answer) { finishPayment(answer, kCardAccepted); }

void ApiPayment::onChangeRewardResponse(const PortalAnswer& answer) { finishPayment(answer, PortalAnswer::kSuccess); }

void ApiPayment::onIAPResponse(const PortalAnswer& answer) { finishPayment(answer, PortalAnswer::kSuccess); }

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
