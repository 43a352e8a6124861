#include "core/portal/ApiPayment.h"

#include "core/CoreEvents.h"
#include "core/model/HistoryVO.h"
#include "core/model/JsonGold.h"
#include "core/model/UserVO.h"
#include "core/portal/ApiPortal.h"
#include "core/portal/KeptReceipts.h"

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

// A credit, or a refusal such as that of a receipt credited already. An expired token says nothing of the receipt.
bool settles(const PortalAnswer& answer) { return answer.isReadable && answer.code && !answer.isTokenExpired(); }

enum class Receipt { New, Kept };

void sendReceipt(const KeptReceipt& receipt, const Session& buyer, Receipt kind) {
  ApiPortal request(ApiPortal::kPayment, "iap", buyer);
  request.putParams("iapSign", receipt.sign).putParams("iapToken", receipt.token);
  // Only the buyer's own session hears of it. A kept receipt goes out as the player signs in, without an overlay.
  const bool isNewAndHeard = kind == Receipt::New && buyer.isCurrent();
  const ApiPayment::Asked asked{.wait = isNewAndHeard ? CoreEvents::getInstance().startWaiting(kReceiptWait) : 0};
  request.sendRequestAcrossSessions([receipt, buyer, kind, asked](const PortalAnswer& answer) {
    if (settles(answer)) KeptReceipts::forget(receipt);
    if (!buyer.isCurrent()) return;
    if (kind == Receipt::New) return ApiPayment::onIAPResponse(answer, asked);
    if (!answer.isSuccess()) return;
    answer.showMessage();
    UserVO::setGoldAsOf(asked.goldRevision, readGold(answer.data["g"], UserVO::gold));
    CoreEvents::getInstance().profileChanged.emit();
  });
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

// The portal credits the player who paid, whoever is signed in now.
void ApiPayment::sendIAP(std::string_view sign, std::string_view token, const Session& buyer) {
  const KeptReceipt receipt{.userId = buyer.userId, .sign = std::string(sign), .token = std::string(token)};
  // A purchase of nobody known could never be sent again.
  if (receipt.userId != 0) KeptReceipts::keep(receipt);
  // A buyer who has signed in again since is credited in the session that stands: the token of the one that ended
  // would be refused.
  const Session standing = Session::current();
  const bool hasSignedInAgain = receipt.userId != 0 && standing.userId == receipt.userId && !standing.token.empty();
  sendReceipt(receipt, hasSignedInAgain ? standing : buyer, Receipt::New);
}

void ApiPayment::resendKeptReceipts() {
  const Session session = Session::current();
  if (session.userId == 0 || session.token.empty()) return;
  for (const KeptReceipt& receipt : KeptReceipts::of(session.userId)) sendReceipt(receipt, session, Receipt::Kept);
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
