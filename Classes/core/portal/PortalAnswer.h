// What the web portal answered: a result code, a message for the player, and the data asked for.
#pragma once

#include <optional>
#include <string>

#include "engine/storage/Json.h"

namespace cardhall {

struct HttpResponse;

struct PortalAnswer {
  static constexpr int kSuccess = 0;
  static constexpr int kTokenExpired = -7;

  static PortalAnswer read(const HttpResponse& response);

  bool isSuccess() const { return code == kSuccess; }
  bool isTokenExpired() const { return code == kTokenExpired; }

  // The usual reaction to an answer: true for a success. A refusal is shown to the player, in the portal's words or as
  // an expired token; an answer that cannot be read is passed over in silence.
  bool succeededOrReport() const;
  // Shows the portal's message in a dialog.
  void showMessage() const;
  // If the token expired, says so in a dialog whose OK logs the player out, and returns true.
  bool reportExpiredToken() const;

  // The HTTP exchange succeeded.
  bool isDelivered = false;
  // ... and its body is a JSON object. Otherwise the rest is empty.
  bool isReadable = false;
  std::optional<int> code;
  std::string message;
  Json data;
};

}  // namespace cardhall
