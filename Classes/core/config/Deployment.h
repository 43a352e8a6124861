// Everything that belongs to an operator rather than to the client: hosts, secrets and keys.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/assets/FileUtils.h"

namespace cardhall {

// Its text is one line that names the file or the member at fault, and never a member's value.
struct DeploymentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The members are named as in the file. A host is "host[:port]".
struct Deployment {
  // The one in force. It is empty until the application assigns to it.
  static Deployment& current() { return immortal<Deployment>(); }

  // These three throw DeploymentError.
  static Deployment parse(std::string_view json);
  static Deployment load(const std::string& path);
  // From "deployment.json" on the search paths.
  static Deployment loadFromSearchPaths();

  std::string configHost;
  std::string alternateConfigHost;
  std::string webHost;
  std::string portalSecret;

  // The rest is optional.
  std::string purchaseSigningKey;
  std::string storePublicKey;
  std::string textKey;
  // 32 hexadecimal digits in the file.
  std::optional<TextureKey> textureKey;
  std::string supportEmail;
  // Where friends' pictures, their low-definition forms and the placeholder picture are.
  std::string avatarHost;
  std::string smallAvatarHost;
  std::string staticHost;
  // The servers are the sandbox's, so the desktop stands in for the store and the social login.
  bool sandbox = false;
};

}  // namespace cardhall
