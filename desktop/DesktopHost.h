// The desktop's answers to the client's host requests.
#pragma once

#include <string>

#include "core/host/Host.h"

namespace cardhall {

class Json;

// There is no store and no social provider here. Those requests fail, except in a sandbox deployment, where a purchase
// is a play-money one and the social login signs in a local guest.
class DesktopHost : public Host {
 public:
  using LinkOpener = std::function<void(const std::string& url)>;

  // Only http, https and mailto links reach `openLink`.
  explicit DesktopHost(LinkOpener openLink = openInBrowser) : openLink_(std::move(openLink)) {}

  void callOut(const std::string& request) override;

  std::string getVersionCode() override;
  // Made up once, and kept in the user defaults.
  std::string getDeviceId() override;
  std::string getVersionOS() override;
  std::string getDeviceName() override;

  void callSocial(SocialRequest request, int callbackId, const std::string& text) override;
  std::string getSocialStatus() override;

 private:
  static void openInBrowser(const std::string& url);

  void answerDeviceLogin();
  void openApp(const Json& params) const;
  void open(const std::string& url) const;

  LinkOpener openLink_;
  bool isGuestSignedIn_ = false;
};

}  // namespace cardhall
