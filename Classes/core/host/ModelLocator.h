// The client's requests to its host, and what it does with the answers.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "core/host/Host.h"
#include "core/model/Session.h"
#include "core/portal/ApiCallBatcher.h"
#include "engine/storage/Json.h"

namespace cardhall {

class ModelLocator {
 public:
  static ModelLocator& getInstance() { return immortal<ModelLocator>(); }

  void callOutExit() { callOut(HostFunction::Exit, {}); }
  // Asks who this device is; CoreEvents::deviceLoginDone follows, unless a login or a logout has ended the session in
  // which it was asked before the host answers: then only the device's own id and push token are taken.
  void callOutLogin();
  void callOutWakeLock(bool isOn) { callOut(HostFunction::WakeLock, {isOn ? 1 : 0}); }
  void closeKeyboard() { callOut(HostFunction::CloseKeyboard, {}); }
  void callOutUrl(std::string_view url) { callOut(HostFunction::OpenUrl, {url}); }
  void callOutCopyToBoard(std::string_view text) { callOut(HostFunction::CopyText, {text}); }
  void callOutCache(int first, std::string_view second, std::string_view third, int fourth) {
    callOut(HostFunction::Cache, {first, second, third, fourth});
  }
  void callOutCommon(HostFunction function, int first, int second, std::string_view text) {
    callOut(function, {first, second, text});
  }

  void callVoteApp();
  void callLikePage();
  void callSupport();
  // Opens a mail to the deployment's support address.
  void callSupportMail();

  // Buys from the store. Once that succeeds, the portal is asked to credit the purchase to the player who started it,
  // whoever is signed in by the time the store answers.
  void callOutPayment(std::string item, int number);
  void callOutPaymentSMS(int tag);
  void getPaymentData(int tag);

  std::string getVersionCode() const { return Host::current().getVersionCode(); }
  std::string getDeviceId() const { return Host::current().getDeviceId(); }
  std::string getDeviceName() const { return Host::current().getDeviceName(); }
  std::string getVersionOS() const { return Host::current().getVersionOS(); }

  // Main thread only; hosts go through Host::answer().
  void callOutCallback(HostFunction function, std::string_view json);

 private:
  // One store purchase, from its request to its credit.
  struct Purchase {
    std::string item;
    // The session that started it, with its token and user id.
    Session buyer;
    // The store's, once it has answered.
    std::string token;
  };

  void callOut(HostFunction function, Json::Elements params);
  void onPurchased(const Json& answer);
  void updateCredit(const std::string& signature);

  // The session that last asked who this device is.
  std::optional<Session> deviceAsker_;

  ApiCallBatcher batcher_;
  // The host answers the purchases, and then their signing, in the order in which they were asked for.
  std::deque<Purchase> awaitingStore_;
  std::deque<Purchase> awaitingSignature_;
};

}  // namespace cardhall
