// The three documents that configure the client: the remote configuration, the game server's, and the text table.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/StringUtil.h"
#include "engine/base/Object.h"
#include "engine/storage/Json.h"

namespace cardhall {

struct HttpResponse;

// What the operator publishes to every client before login.
struct RemoteConfig {
  enum class Gate { Open, Maintenance, OptionalUpdate };

  // Whether the player may go on; if not simply so, what to tell them and where to send them.
  Gate gate = Gate::Open;
  std::string gateMessage;
  std::string gateLink;

  Json news;
  Json version;
  Json servers;
  Json miniGames;

  bool isPaymentEnabled = false;
  bool isInAppPurchaseDisabled = false;
  // 2 hides the vote button.
  int eventFlag = 0;
  // In thousands.
  int supportGift = 10;
  int startUpGift = 200;

  std::string storeAppId;
  std::string socialAppId;
  std::string socialPageUrl;
  std::string supportPhone;
  int supportId = 0;
};

// What a game server sends after login.
struct SocketConfig {
  Json channels;
  Json channelBets;
  Json shop;
};

class ConfigLoader {
 public:
  static ConfigLoader& getInstance() { return immortal<ConfigLoader>(); }

  // Loads the text table "vi" from the search paths.
  void loadLookupData();
  // The text of a key; empty, and logged as a missing asset, when the table has none.
  static std::string CFS(std::string_view key);
  // The same with its "%d" and "%s" filled by texts and whole numbers.
  template <class First, class... Rest>
  static std::string CFS(std::string_view key, const First& first, const Rest&... rest) {
    return StringUtil::fillPlaceholders(CFS(key), {toText(first), toText(rest)...});
  }
  static double CFI(std::string_view key);
  static double CFA(std::string_view key, std::size_t index);
  static int getLevelByExp(std::int64_t exp);
  static int getExpInLevel(int level);

  // Fetches the remote configuration, unless it is here already. The first failure is retried on the alternate host.
  void loadRemoteConfig(std::function<void(bool isLoaded)> onComplete);
  // Takes a document as the remote configuration; false, with nothing changed, unless it is a JSON object.
  bool acceptRemoteConfig(std::string_view json);
  const RemoteConfig& getRemoteConfig() const { return remote_; }

  bool enable_payment() const { return remote_.isPaymentEnabled; }
  // A game server's host and port; empty when the game has no entry, or an incomplete one.
  std::vector<std::string> getServerAddr(std::string_view gameId) const;
  // Whether the mini game `section` is offered at `key`: a game id, or "GameList" for the lobby.
  bool isGameEnabled(std::string_view section, std::string_view key) const;
  std::string getTut(std::string_view section) const { return remote_.miniGames[section]["Tut"].asString(); }
  bool mustUpdate() const;
  std::string getServerAddress() const { return remote_.version["s"].asString(); }

  void loadSocketConfig(std::string_view json);
  const SocketConfig& getSocketConfig() const { return socket_; }
  const Json& getSocketSourceData() const { return socket_.channels; }

  // SD stands for the low-definition assets.
  void setSDVersion(bool isSD) { isSD_ = isSD; }
  bool isSDVersion() const { return isSD_; }
  float getContentScale() const { return isSD_ ? 0.5F : 1.F; }

  // The member named by `id`, or the element whose "id" it is.
  static Json getItem(const Json& items, int id);
  static bool isInArray(const std::vector<int>& list, int value);

 private:
  static std::string toText(std::string_view text) { return std::string(text); }
  static std::string toText(std::integral auto number) { return std::to_string(number); }
  static Json lookUp(std::string_view key);

  void onLoadRemoteConfigComplete(const HttpResponse& response, const std::function<void(bool)>& onComplete);

  std::map<std::string, Json, std::less<>> texts_;
  RemoteConfig remote_;
  SocketConfig socket_;
  int attemptCount_ = 0;
  bool isLoaded_ = false;
  bool isSD_ = false;
};

}  // namespace cardhall
