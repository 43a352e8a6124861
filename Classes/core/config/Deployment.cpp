/*
 * Turns the operator's JSON file into a Deployment, checking each member as it is read. The first
 * fault throws, so a caller gets either a complete value or none. Both loaders go through
 * parseFile(), which puts the file's name in front of the complaint. Nothing here changes the
 * Deployment in force; the caller has to assign the result.
 */
#include "core/config/Deployment.h"

#include <charconv>

#include <fmt/core.h>

#include "core/text/Hex.h"
#include "engine/storage/Json.h"

namespace cardhall {
namespace {

constexpr const char* kFileName = "deployment.json";

enum class Need { Required, Optional };

[[noreturn]] void reject(std::string_view member, std::string_view complaint) {
  throw DeploymentError(fmt::format("\"{}\" {}", member, complaint));
}

bool isPort(std::string_view digits) {
  std::uint16_t port = 0;
  // Comparing the end pointer refuses trailing characters. "70000" is read to its end, but it does
  // not fit 16 bits, so `port` stays 0 and the second test refuses it. The same test refuses empty
  // text.
  return std::from_chars(digits.begin(), digits.end(), port).ptr == digits.end() && port > 0;
}

bool consistsOf(std::string_view text, std::string_view characters) {
  return !text.empty() && text.find_first_not_of(characters) == std::string_view::npos;
}

bool isHost(std::string_view text) {
  // The last colon starts the port, unless the text ends with a bracket: "[::1]" has no port and
  // "[::1]:80" has port 80. An IPv6 address without brackets is refused, because "::1" would leave
  // ":" as the host name.
  if (const std::size_t colon = text.rfind(':'); colon != std::string_view::npos && !text.ends_with(']')) {
    if (!isPort(text.substr(colon + 1))) return false;
    text = text.substr(0, colon);
  }
  if (text.starts_with('[') && text.ends_with(']')) {
    return consistsOf(text.substr(1, text.size() - 2), "0123456789abcdefABCDEF:.");
  }
  return consistsOf(text, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-_");
}

std::string readText(const Json& file, std::string_view member, Need need = Need::Optional) {
  const Json& value = file[member];
  // A value of the wrong type is an error even for an optional member. An empty string counts as
  // absent.
  if (!value.isMissing() && !value.isString()) reject(member, "must be a string");
  if (need == Need::Required && value.asString().empty()) reject(member, "is missing");
  return value.asString();
}

std::string readHost(const Json& file, std::string_view member, Need need = Need::Optional) {
  std::string host = readText(file, member, need);
  if (!host.empty() && !isHost(host)) reject(member, "must be host[:port]");
  return host;
}

std::optional<TextureKey> readKeyWords(const Json& file, std::string_view member) {
  const std::string digits = readText(file, member);
  if (digits.empty()) return std::nullopt;
  TextureKey words{};
  const std::string bytes = fromHex(digits).value_or("");
  // Text that is not hexadecimal became an empty string above, so this one test catches both wrong
  // digits and a wrong length. It also keeps the index below within `words`.
  if (bytes.size() != sizeof words) reject(member, "must be 32 hexadecimal digits");
  // The first byte of each four ends up highest: the digits 0a0b0c0d become the word 0x0a0b0c0d.
  for (std::size_t i = 0; i < bytes.size(); ++i)
    words[i / 4] = words[i / 4] << 8U | static_cast<std::uint8_t>(bytes[i]);
  return words;
}

bool readFlag(const Json& file, std::string_view member) {
  if (!file[member].isMissing() && !file[member].isBool()) reject(member, "must be true or false");
  return file[member].asBool();
}

Deployment parseFile(std::string_view name, const std::optional<std::string>& content) {
  try {
    // Thrown inside the try block so that this complaint gets the file's name as well.
    if (!content) throw DeploymentError("cannot be read");
    return Deployment::parse(*content);
  } catch (const DeploymentError& error) {
    throw DeploymentError(fmt::format("deployment file {}: {}", name, error.what()));
  }
}

}  // namespace

Deployment Deployment::parse(std::string_view json) {
  const Json file = Json::parse(json);
  if (!file.isObject()) throw DeploymentError("is not a JSON object");

  Deployment deployment;
  deployment.configHost = readHost(file, "configHost", Need::Required);
  deployment.alternateConfigHost = readHost(file, "alternateConfigHost", Need::Required);
  deployment.webHost = readHost(file, "webHost", Need::Required);
  deployment.portalSecret = readText(file, "portalSecret", Need::Required);
  deployment.purchaseSigningKey = readText(file, "purchaseSigningKey");
  deployment.storePublicKey = readText(file, "storePublicKey");
  deployment.textKey = readText(file, "textKey");
  deployment.textureKey = readKeyWords(file, "textureKey");
  deployment.supportEmail = readText(file, "supportEmail");
  deployment.avatarHost = readHost(file, "avatarHost");
  deployment.smallAvatarHost = readHost(file, "smallAvatarHost");
  deployment.staticHost = readHost(file, "staticHost");
  deployment.sandbox = readFlag(file, "sandbox");
  return deployment;
}

Deployment Deployment::load(const std::string& path) { return parseFile(path, readFile(path)); }

Deployment Deployment::loadFromSearchPaths() { return parseFile(kFileName, FileUtils::getInstance().read(kFileName)); }

}  // namespace cardhall
