#include "desktop/DesktopHost.h"

#include <algorithm>

#include <SDL.h>
#include <sys/utsname.h>

#include "core/config/Deployment.h"
#include "core/crypto/Crypto.h"
#include "core/text/Hex.h"
#include "core/text/StringUtil.h"
#include "engine/base/Log.h"
#include "engine/input/TextInput.h"
#include "engine/storage/UserDefault.h"

namespace cardhall {
namespace {

constexpr const char* kVersionCode = "1";
constexpr std::string_view kDeviceIdKey = "desktopDeviceId";
constexpr int kPurchased = 0;
constexpr int kNoStore = 1;

std::string uniqueText() { return toHex(crypto::randomBytes(16)); }

// Links come from servers, and other schemes would start programs or open local files.
bool isSafeLink(const std::string& url) {
  const std::string upper = StringUtil::toUpper(url);
  return (upper.starts_with("HTTP://") || upper.starts_with("HTTPS://") || upper.starts_with("MAILTO:")) &&
         std::none_of(url.begin(), url.end(), [](unsigned char byte) { return byte < ' '; });
}

// The item ends in the number of its package, which tells the sandbox how much to credit.
Json purchase(const std::string& item) {
  if (!Deployment::current().sandbox) {
    log::warning("there is no store on the desktop");
    return Json::object({{"result", kNoStore}});
  }
  const std::string token = item + ":" + uniqueText();
  return Json::object({{"result", kPurchased}, {"sign", "sandbox"}, {"iaptoken", token}, {"token", token}});
}

}  // namespace

void DesktopHost::callOut(const std::string& request) {
  const Json call = Json::parse(request);
  const Json& params = call["params"];
  switch (const auto function = static_cast<HostFunction>(call["functionName"].asInt(/*fallback=*/-1))) {
    case HostFunction::Exit: return answer(function, "{}");
    case HostFunction::DeviceLogin: return answerDeviceLogin();
    case HostFunction::Purchase: return answer(function, purchase(params[0].asString() + params[1].dump()).dump());
    case HostFunction::OpenApp: return openApp(params);
    case HostFunction::OpenUrl: return open(params[0].asString());
    // The social page is the one way to the support desk that needs no telephone.
    case HostFunction::Support: return open(params[1].asString());
    case HostFunction::WakeLock: return params[0].asInt() != 0 ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    case HostFunction::CloseKeyboard: return TextInput::getInstance().setFocus(nullptr);
    default: return log::debug("the desktop has no host function {}", static_cast<int>(function));
  }
}

void DesktopHost::answerDeviceLogin() {
  answer(HostFunction::DeviceLogin,
         Json::object({{"deviceId", getDeviceId()}, {"userName", ""}, {"avatarId", 0}, {"gcmToken", ""}}).dump());
}

void DesktopHost::openApp(const Json& params) const {
  const std::string target = params[2].asString();
  switch (static_cast<OutsideApp>(params[1].asInt())) {
    case OutsideApp::Mail: return open("mailto:" + target);
    case OutsideApp::SocialPage: return open(target);
    default: return log::warning("there is no store on the desktop");
  }
}

void DesktopHost::open(const std::string& url) const {
  if (isSafeLink(url)) {
    openLink_(url);
  } else {
    log::warning("a link was not opened: it is not http, https or mailto");
  }
}

// SDL hands the link to the desktop's opener as one argument; it is never part of a command line that a shell reads.
void DesktopHost::openInBrowser(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) log::warning("a link could not be opened: {}", SDL_GetError());
}

std::string DesktopHost::getVersionCode() { return kVersionCode; }

std::string DesktopHost::getDeviceId() {
  UserDefault& defaults = UserDefault::getInstance();
  if (defaults.getStringForKey(kDeviceIdKey).empty()) defaults.setStringForKey(kDeviceIdKey, uniqueText());
  return defaults.getStringForKey(kDeviceIdKey);
}

std::string DesktopHost::getVersionOS() {
  utsname system{};
  uname(&system);
  return system.release;
}

std::string DesktopHost::getDeviceName() { return fmt::format("{} desktop", SDL_GetPlatform()); }

void DesktopHost::callSocial(SocialRequest request, int callbackId, const std::string& /*text*/) {
  if (request == SocialRequest::Logout) isGuestSignedIn_ = false;
  if (request != SocialRequest::Login) return;

  isGuestSignedIn_ = Deployment::current().sandbox;
  if (!isGuestSignedIn_) log::warning("there is no social login on the desktop");
  const std::string token = isGuestSignedIn_ ? "guest:" + getDeviceId() : "";
  answerSocial(callbackId, Json::object({{"status", getSocialStatus()}, {"token", token}}).dump());
}

std::string DesktopHost::getSocialStatus() { return isGuestSignedIn_ ? "OPENED" : "CLOSED"; }

}  // namespace cardhall
