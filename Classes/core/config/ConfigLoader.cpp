/*
 * Loads the client's configuration and answers lookups in it. The text table is decrypted, parsed
 * and kept as a map, which the text, number and level functions share through lookUp(). The remote
 * configuration comes over HTTP; accepting it also sets the domains in PaymentVO, ApiAuthen and
 * ApiPortal, while a first failure leads to a second request. A Deployment must be in force before
 * either is loaded, since it supplies the hosts and possibly the text key.
 */
#include "core/config/ConfigLoader.h"

#include <algorithm>

#include "core/config/Deployment.h"
#include "core/crypto/XorUtil.h"
#include "core/host/Host.h"
#include "core/model/PaymentVO.h"
#include "core/model/UserVO.h"
#include "core/portal/ApiAuthen.h"
#include "core/portal/ApiPortal.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/http/HttpClient.h"

namespace cardhall {
namespace {

constexpr const char* kTextTableFile = "vi";
constexpr const char* kTextKeyFile = "text.key";
constexpr std::string_view kLevelThresholds = "GAME_LEVEL";
constexpr int kHighestListedLevel = 199;
constexpr int kExpBeyondListedLevels = 507'546'600;

// The operator's key wins over the key file. Line ends are trimmed from the file's text because
// they would otherwise count as part of the key.
std::string textTableKey() {
  const std::string& operatorsKey = Deployment::current().textKey;
  if (!operatorsKey.empty()) return operatorsKey;
  return StringUtil::trim_right(FileUtils::getInstance().read(kTextKeyFile).value_or(""), "\r\n");
}

// Any mode other than 1 and 2 lets the player in, so an unknown number locks nobody out.
RemoteConfig::Gate toGate(int mode) {
  switch (mode) {
    case 1: return RemoteConfig::Gate::Maintenance;
    case 2: return RemoteConfig::Gate::OptionalUpdate;
    default: return RemoteConfig::Gate::Open;
  }
}

// Every member is set here, so the defaults in RemoteConfig, such as a support gift of 10, hold
// only until a document is accepted.
RemoteConfig readRemoteConfig(const Json& document) {
  return {
      .gate = toGate(document["m"]["m"].asInt()),
      .gateMessage = document["m"]["msg"].asString(),
      .gateLink = document["m"]["l"].asString(),
      .news = document["info"]["news"],
      .version = document["v"],
      .servers = document["info"]["server"],
      .miniGames = document["info"]["MiniGame"],
      .isPaymentEnabled = document["p"].asInt() == 1,
      .isInAppPurchaseDisabled = document["dis_iap"].asInt() == 1,
      .eventFlag = document["er"].asInt(),
      .supportGift = document["g1"].asInt(),
      .startUpGift = document["g0"].asInt(),
      .storeAppId = document["app_id"].asString(),
      .socialAppId = document["fb_app_id"].asString(),
      .socialPageUrl = document["fb_url"].asString(),
      .supportPhone = document["phone"].asString(),
      .supportId = document["cskh_id"].asInt(),
  };
}

}  // namespace

void ConfigLoader::loadLookupData() {
  const std::string scrambled = FileUtils::getInstance().read(kTextTableFile).value_or("");
  // XOR cannot tell a wrong key from the right one. The mistake shows only afterwards, when the
  // result does not parse to an object with this member.
  const Json table = Json::parse(XorUtil::decryptionFunc(scrambled, textTableKey()))["ConfigClient"];
  if (!table.isObject())
    log::error("the text table \"{}\" is missing, or the text key does not fit it", kTextTableFile);
  texts_ = {table.members().begin(), table.members().end()};
}

Json ConfigLoader::lookUp(std::string_view key) {
  const auto& texts = getInstance().texts_;
  if (const auto found = texts.find(key); found != texts.end()) return found->second;
  log::missingAsset("text", key);
  return {};
}

std::string ConfigLoader::CFS(std::string_view key) { return lookUp(key).asString(); }

double ConfigLoader::CFI(std::string_view key) { return lookUp(key).asDouble(); }

double ConfigLoader::CFA(std::string_view key, std::size_t index) { return lookUp(key)[index].asDouble(); }

// Counts the thresholds that `exp` has reached, stopping at the first larger one, so the list must
// ascend. With thresholds 0, 100 and 300, an `exp` of 100 gives level 2.
int ConfigLoader::getLevelByExp(std::int64_t exp) {
  const Json thresholds = lookUp(kLevelThresholds);
  int level = 0;
  for (const Json& threshold : thresholds.elements()) {
    if (threshold.asInt64() > exp) break;
    ++level;
  }
  return level;
}

int ConfigLoader::getExpInLevel(int level) {
  if (level > kHighestListedLevel) return kExpBeyondListedLevels;
  // The index is the level itself, so this is the threshold that ends the level: with 0, 100 and
  // 300, level 2 gives 300, where level 3 begins.
  return lookUp(kLevelThresholds)[static_cast<std::size_t>(level)].asInt();
}

void ConfigLoader::loadRemoteConfig(std::function<void(bool)> onComplete) {
  if (isLoaded_) return onComplete(true);

  const Deployment& deployment = Deployment::current();
  // The count is never set back, so every request after the first goes to the alternate host.
  const std::string& host = attemptCount_++ == 0 ? deployment.configHost : deployment.alternateConfigHost;
  HttpClient::getInstance().get(
      fmt::format("http://{}/cp/info.php?os={}&dv={}&v={}", host, Host::kOsNumber,
                  percentEncode(Host::current().getDeviceId()), percentEncode(Host::current().getVersionCode())),
      [this, onComplete = std::move(onComplete)](const HttpResponse& response) {
        onLoadRemoteConfigComplete(response, onComplete);
      });
}

void ConfigLoader::onLoadRemoteConfigComplete(const HttpResponse& response,
                                              const std::function<void(bool)>& onComplete) {
  // A response that arrives but is not accepted counts as a failure too. A count of 1 means that
  // only the main host has been tried; after that, failure is reported without another request.
  if (response.isSucceed && acceptRemoteConfig(response.body)) {
    onComplete(true);
  } else if (attemptCount_ == 1) {
    loadRemoteConfig(onComplete);
  } else {
    onComplete(false);
  }
}

bool ConfigLoader::acceptRemoteConfig(std::string_view json) {
  const Json document = Json::parse(json);
  // Both tests precede the first assignment, so that a refused document cannot leave a mixture of
  // old and new values. Even a space before the brace is refused.
  if (!json.starts_with('{') || !document.isObject()) {
    log::warning("the remote configuration is not a JSON object");
    return false;
  }
  remote_ = readRemoteConfig(document);
  PaymentVO::domain = document["pd"].asString();
  ApiAuthen::domain = document["ad"].asString();
  ApiPortal::domain = document["md"].asString();
  isLoaded_ = true;
  return true;
}

std::vector<std::string> ConfigLoader::getServerAddr(std::string_view gameId) const {
  // "play:7:9000" gives "play" and "9000".
  std::vector<std::string> fields = StringUtil::split(remote_.servers[gameId].asString(), ':');
  if (fields.size() < 3) return {};
  // The field between host and port means nothing to the client.
  fields.erase(fields.begin() + 1);
  return fields;
}

bool ConfigLoader::isGameEnabled(std::string_view section, std::string_view key) const {
  return UserVO::isDev || remote_.miniGames[section][key].asDouble() != 0;
}

bool ConfigLoader::mustUpdate() const {
  return StringUtil::stringToInt(Host::current().getVersionCode()) < remote_.version["v"].asInt();
}

void ConfigLoader::loadSocketConfig(std::string_view json) {
  const Json document = Json::parse(json);
  // The whole struct is replaced, so a section that the new document lacks does not keep its old
  // content.
  socket_ = {.channels = document["Channel"], .channelBets = document["chankenh"], .shop = document["Shop_VI"]};
}

Json ConfigLoader::getItem(const Json& items, int id) {
  // Elements are tried before member names: 5 finds an element whose "id" is the number 5, and
  // otherwise the member "5". An "id" that is a string never matches.
  for (const Json& item : items.elements()) {
    if (item["id"].isNumber() && item["id"].asInt64() == id) return item;
  }
  return items[std::to_string(id)];
}

bool ConfigLoader::isInArray(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace cardhall
