// The program that the client runs inside: it knows the device, and owns the store, the social login and the browser.
#pragma once

#include <string>

#include "engine/base/Object.h"

namespace cardhall {

// The "functionName" of a request. An answer carries the number of the request that it answers.
enum class HostFunction {
  Exit = 0,
  DeviceLogin = 1,
  Purchase = 2,
  Announce = 5,
  Cache = 9,
  OpenApp = 11,
  PayBySms = 12,
  OpenUrl = 13,
  WakeLock = 14,
  CopyText = 15,
  Support = 16,
  CloseKeyboard = 20,
  SignPurchase = 100,
};

// The second parameter of HostFunction::OpenApp.
enum class OutsideApp { Mail = 1, SocialPage = 3, StoreRating = 4 };

enum class SocialRequest { Login, Logout, PublishPhoto, NoteRegistration, FriendList, OwnProfile };

class Host {
 public:
  // What the client calls its platform towards the operator's servers.
  static constexpr int kOsNumber = 1;

  // The Java activity, unless another host was installed.
  static Host& current();
  static void install(Ref<Host> host);

  // How a host answers. Any thread may call these; the answer is handled on the main thread, in the next frame.
  static void answer(HostFunction function, std::string json);
  static void answerSocial(int callbackId, std::string json);

  virtual ~Host() = default;

  // `request` is {"functionName": number, "params": [...]}.
  virtual void callOut(const std::string& request) = 0;

  virtual std::string getVersionCode() = 0;
  virtual std::string getDeviceId() = 0;
  virtual std::string getVersionOS() = 0;
  virtual std::string getDeviceName() = 0;

  virtual void callSocial(SocialRequest request, int callbackId, const std::string& text) = 0;
  virtual std::string getSocialStatus() = 0;
};

}  // namespace cardhall
