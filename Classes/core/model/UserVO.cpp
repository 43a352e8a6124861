/*
 * Keeps the player's shared state in step with storage, the session and the server's data. The
 * name, avatar number and push token live in the user defaults, while the login token goes through
 * TokenStore. Logging out ends the session first, then clears the data, the screens and the
 * connection. Experience gains lead to a level check, which tells the host of a rise.
 */
#include "core/model/UserVO.h"

#include "com/security/network/SocketEV.h"
#include "core/CoreEvents.h"
#include "core/config/ConfigLoader.h"
#include "core/crypto/TokenStore.h"
#include "core/host/ModelLocator.h"
#include "core/model/EmailVO.h"
#include "core/model/HistoryVO.h"
#include "core/model/JsonGold.h"
#include "core/model/NewsVO.h"
#include "core/model/OwnerVO.h"
#include "core/model/Session.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserDefault.h"

namespace cardhall {
namespace {

constexpr std::string_view kUserNameKey = "kUserName";
constexpr std::string_view kAvatarKey = "kAvatarID";
constexpr std::string_view kPushTokenKey = "gcmToken";
constexpr int kLevelUpAnnouncement = 2;

UserDefault& defaults() { return UserDefault::getInstance(); }

}  // namespace

// Falls back to the name in memory when none is stored.
std::string UserVO::getUserName2() { return defaults().getStringForKey(kUserNameKey, name); }

int UserVO::getAvatarId(int fallback) { return defaults().getIntegerForKey(kAvatarKey, fallback); }

bool UserVO::hasStoredName() { return !defaults().getStringForKey(kUserNameKey).empty(); }

void UserVO::storeUserName(std::string_view userName) { defaults().setStringForKey(kUserNameKey, userName); }

void UserVO::storeAvatarId(int number) { defaults().setIntegerForKey(kAvatarKey, number); }

std::string UserVO::getToken() { return TokenStore::load(); }

void UserVO::setToken(std::string_view token) { TokenStore::save(token); }

std::string UserVO::getGCMToken() {
  // Read from storage on first need and then kept in memory; while it is empty, each call looks
  // again.
  if (gcmToken.empty()) gcmToken = defaults().getStringForKey(kPushTokenKey);
  return gcmToken;
}

void UserVO::logout() {
  // This comes first, so that an answer bound to the old session is already stale while the rest
  // is cleared.
  Session::advance();
  setToken("");
  NewsVO::logout();
  EmailVO::logout();
  HistoryVO::data.clear();
  avatarURL.clear();
  ModelLocator::getInstance().closeKeyboard();
  Director::getInstance().popToRootScene();
  // Sent after the stored data is cleared and the scenes are popped, so listeners find the
  // logged-out state.
  CoreEvents::getInstance().loggedOut.emit();
  // Wherever the player was, once the table has closed: a handshake that the server still holds would otherwise log
  // the next player in as this one.
  SocketEV& transport = SocketEV::getInstance();
  transport.disconnect();
  // Cleared after the disconnect, so the next player does not inherit this one's game.
  transport.interruptedGame.clear();
}

void UserVO::addExp(int amount) {
  exp = addGold(exp, amount);
  checkUpLevel();
}

void UserVO::checkUpLevel() {
  const int reached = ConfigLoader::getLevelByExp(exp);
  // The level only rises here; the same or a lower one is neither stored nor announced.
  if (reached <= homestead.level) return;
  homestead.level = reached;
  // A jump over several levels, say from 3 to 5, is announced once, with 5.
  ModelLocator::getInstance().callOutCommon(HostFunction::Announce, kLevelUpAnnouncement, reached, "");
}

bool UserVO::isMy() { return userId == OwnerVO::userId; }

void UserVO::updateOS() { os = Host::kOsNumber; }

void UserVO::updateByJSON(const Json& profile) {
  userId = profile["userId"].asInt();
  gold = readGold(profile["gold"]);
  coin = readGold(profile["coin"]);
  exp = profile["exp"].asInt64();
  homestead.updateByJSON(profile);
}

// The values are differences to add to what the player has, whereas updateByJSON() takes whole
// balances.
void UserVO::updateMoney(const Json& changes) {
  gold = addGold(gold, readGold(changes["gold"]));
  coin = addGold(coin, readGold(changes["coin"]));
  homestead.sun = addGold(homestead.sun, changes["sun"].asInt64());
  homestead.sunLimit = addGold(homestead.sunLimit, changes["sunLimit"].asInt64());
}

}  // namespace cardhall
