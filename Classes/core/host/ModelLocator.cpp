/*
 * Sends numbered requests to the host as JSON and acts on the answers that come back through
 * callOutCallback(). A device login fills in the player's and the device's data, and cached data
 * updates the friends. A purchase passes through two queues: it waits for the store, then for its
 * signature, and is then credited through the portal. Answers carry no purchase id, so both queues
 * rely on the host keeping the order. Queues and state have no lock and belong to the main thread.
 */
#include "core/host/ModelLocator.h"

#include "core/CoreEvents.h"
#include "core/config/ConfigLoader.h"
#include "core/config/Deployment.h"
#include "core/model/FriendVO.h"
#include "core/model/UserVO.h"
#include "core/portal/ApiPayment.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace cardhall {
namespace {

// Marks an id as a device's rather than an account's.
constexpr const char* kDeviceIdPrefix = "__";
constexpr int kPurchased = 0;
constexpr int kFriendCache = 1;

const RemoteConfig& remote() { return ConfigLoader::getInstance().getRemoteConfig(); }

// The device's id and push token are the device's, whoever has signed in; the name and the avatar are the player's who
// was there when the host was asked, and would stand over those of a player who has signed in since.
void onDeviceLogin(const Json& answer, bool isForThePlayerWhoAsked) {
  // A device "abc" is known as "__abc".
  UserVO::deviceId = kDeviceIdPrefix + answer["deviceId"].asString();
  UserVO::gcmToken = answer["gcmToken"].asString();
  if (!isForThePlayerWhoAsked) return;
  UserVO::name = answer["userName"].asString();
  UserVO::avatarId = answer["avatarId"].asInt();
  log::debug("device login of \"{}\" on {}", UserVO::name, UserVO::deviceId);
  CoreEvents::getInstance().deviceLoginDone.emit();
}

void onCachedData(const Json& answer) {
  // Only a read of the friend cache carries friends to take over; answers to updates and to other
  // cache types are dropped.
  if (answer["cacheType"].asInt() != kFriendCache || answer["isRead"].asInt() != 1 || answer["isUpdate"].asInt() == 1) {
    return;
  }
  const Json& data = answer["strData"];
  // The host may send the data as JSON text inside the JSON, which needs a second parse, or as a
  // plain value.
  FriendVO::updateByJSON(data.isString() ? Json::parse(data.asString()) : data);
}

}  // namespace

void ModelLocator::callOut(HostFunction function, Json::Elements params) {
  // A purchase of two "coins" goes out as {"functionName": 2, "params": ["coins", 2]}.
  Host::current().callOut(
      Json::object({{"functionName", static_cast<int>(function)}, {"params", Json::array(std::move(params))}}).dump());
}

void ModelLocator::callOutLogin() {
  // Remembered so that callOutCallback() can tell whether the same session is still there when the
  // answer comes.
  deviceAsker_ = Session::current();
  callOut(HostFunction::DeviceLogin, {Deployment::current().storePublicKey});
}

void ModelLocator::callVoteApp() {
  callOutCommon(HostFunction::OpenApp, 0, static_cast<int>(OutsideApp::StoreRating), remote().storeAppId);
}

void ModelLocator::callLikePage() {
  callOut(HostFunction::OpenApp,
          {0, static_cast<int>(OutsideApp::SocialPage), remote().socialPageUrl, remote().socialAppId});
}

void ModelLocator::callSupport() {
  callOut(HostFunction::Support,
          {remote().supportId, remote().socialPageUrl, remote().socialAppId, remote().supportPhone});
}

void ModelLocator::callSupportMail() {
  callOutCommon(HostFunction::OpenApp, 0, static_cast<int>(OutsideApp::Mail), Deployment::current().supportEmail);
}

void ModelLocator::callOutPayment(std::string item, int number) {
  callOut(HostFunction::Purchase, {item, number});
  // Queued after the request, as `item` is moved away here. The answer cannot overtake this, since
  // Host::answer() leaves it to a later frame.
  awaitingStore_.push_back({.item = std::move(item), .buyer = Session::current()});
}

void ModelLocator::callOutPaymentSMS(int tag) { callOut(HostFunction::PayBySms, {tag, UserVO::userId}); }

void ModelLocator::getPaymentData(int tag) {
  batcher_.addCall("Payment.getPaymentUrl", {tag, 0});
  batcher_.sendBatch();
}

void ModelLocator::callOutCallback(HostFunction function, std::string_view json) {
  const Json answer = Json::parse(json);
  switch (function) {
    case HostFunction::Exit: return Director::getInstance().end();
    // With no request on record, the answer counts as the present player's.
    case HostFunction::DeviceLogin: return onDeviceLogin(answer, !deviceAsker_ || deviceAsker_->isCurrent());
    case HostFunction::Purchase: return onPurchased(answer);
    case HostFunction::Cache: return onCachedData(answer);
    case HostFunction::SignPurchase: return updateCredit(answer["s"].asString());
    default: return;
  }
}

void ModelLocator::onPurchased(const Json& answer) {
  // A purchase that the store brings up by itself, unasked, can only be the signed-in player's.
  Purchase purchase{.buyer = Session::current()};
  // The entry is taken before the result is looked at. A failed purchase left in the queue would
  // be matched with the next one's answer.
  if (!awaitingStore_.empty()) {
    purchase = std::move(awaitingStore_.front());
    awaitingStore_.pop_front();
  }
  // A missing result reads as -1, because 0 would mean a successful purchase.
  if (answer["result"].asInt(/*fallback=*/-1) != kPurchased) return;
  purchase.token = answer["token"].asString();
  // The host signs item, key and token joined by underscores, and updateCredit() later sends the
  // same item and token with the signature.
  callOutCommon(HostFunction::SignPurchase, 0, 0,
                fmt::format("{}_{}_{}", purchase.item, Deployment::current().purchaseSigningKey, purchase.token));
  ApiPayment::sendIAP(answer["sign"].asString(), answer["iaptoken"].asString(), purchase.buyer);
  // Last, because the calls above still read the purchase that is moved away here.
  awaitingSignature_.push_back(std::move(purchase));
}

void ModelLocator::updateCredit(const std::string& signature) {
  // A signature that no purchase asked for has nothing to credit.
  if (awaitingSignature_.empty()) return;
  const Purchase purchase = std::move(awaitingSignature_.front());
  awaitingSignature_.pop_front();
  batcher_.addCall("Scene.updateCredit", {purchase.item, purchase.token, signature});
  // Sent for the buyer's user id, which may differ from that of the player signed in by now.
  batcher_.sendBatch(purchase.buyer.userId);
}

}  // namespace cardhall
