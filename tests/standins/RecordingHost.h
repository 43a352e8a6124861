// A host that notes what it is asked. A test answers in its place through Host::answer(), or names an answerer.
#pragma once

#include <vector>

#include "core/host/Host.h"

namespace cardhall::test {

class RecordingHost final : public Host {
 public:
  static Ref<RecordingHost> createAndInstall() {
    auto host = make<RecordingHost>();
    install(host);
    return host;
  }

  void callOut(const std::string& request) override {
    requests.push_back(request);
    if (answerer) answerer->callOut(request);
  }
  void callSocial(SocialRequest request, int callbackId, const std::string& text) override {
    socialRequests.push_back(request);
    if (answerer) answerer->callSocial(request, callbackId, text);
  }

  std::string getVersionCode() override { return "7"; }
  std::string getDeviceId() override { return deviceId; }
  std::string getVersionOS() override { return "14"; }
  std::string getDeviceName() override { return "Test phone"; }
  std::string getSocialStatus() override { return "CLOSED"; }

  Ref<Host> answerer;
  std::string deviceId = "device";
  std::vector<std::string> requests;
  std::vector<SocialRequest> socialRequests;
};

}  // namespace cardhall::test
