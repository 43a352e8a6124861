// The player at this device.
#pragma once

#include <string>
#include <string_view>

#include "com/security/network/Gold.h"
#include "core/model/Homestead.h"
#include "engine/base/Object.h"

namespace cardhall {

class Json;
struct CmdReceiveNotiDailyGift;

// How the player logged in. The portal may name further ways.
enum class LoginType { Registration = 1, Social = 2, Account = 3 };

struct UserVO {
  static constexpr int kDefaultAvatar = 3;

  static inline int userId = 0;
  static inline std::string name;
  static inline int avatarId = 0;
  // Empty when the player uses the built-in avatar `avatarId`.
  static inline std::string avatarURL;
  static inline Gold gold = 0;
  // Counts the balances given to `gold` by setGold(), so that an answer can tell whether a newer one came since it was
  // asked for.
  static inline int goldRevision = 0;
  static inline Gold coin = 0;
  static inline std::int64_t exp = 0;
  static inline int winCount = 0;
  static inline int loseCount = 0;

  static inline std::string deviceId;
  // The push token.
  static inline std::string gcmToken;
  static inline LoginType loginType = LoginType::Account;
  // The game at whose table the player was still seated when logging in; empty for none.
  static inline std::string currentGameId;
  // The daily gift that the game server last offered.
  static inline Ref<CmdReceiveNotiDailyGift> dailyGift;

  // A developer account plays on the servers at `ip`, with every mini game on.
  static inline bool isDev = false;
  static inline std::string ip = "127.0.0.1";

  // Sent with every call batch.
  static inline std::string accessCode;
  static inline int os = 0;

  // The name and the avatar number that are kept between runs.
  static std::string getUserName2();
  static int getAvatarId(int fallback = kDefaultAvatar);
  static bool hasStoredName();
  static void storeUserName(std::string_view userName);
  static void storeAvatarId(int number);

  // The login token; empty when logged out.
  static std::string getToken();
  static void setToken(std::string_view token);
  static std::string getGCMToken();

  // A balance that a server gave just now.
  static void setGold(Gold amount) {
    gold = amount;
    ++goldRevision;
  }
  // A balance that answers a request sent when `goldRevision` was `askedAt`: one given since is newer, and stays.
  static void setGoldAsOf(int askedAt, Gold amount) {
    if (askedAt == goldRevision) setGold(amount);
  }

  // Ends the session (see Session): forgets the token and what was private to the player, closes the game server's
  // connection and returns to the login form.
  static void logout();

  // From here on: the older game model, which no screen shows.
  static inline Homestead homestead;

  static void setLand(int land) { homestead.setLand(land); }
  static void addExp(int amount);
  // Has the host announce a level that the player's experience has newly reached.
  static void checkUpLevel();
  static void updateAvatar() { homestead.updateAvatar(userId); }
  static int getEnergyLimit() { return 500; }
  // Whether the homestead being visited is the player's own.
  static bool isMy();
  static void updateOS();
  static bool isTestAcc() { return userId < 100; }
  static void updateByJSON(const Json& profile);
  static void updateMoney(const Json& changes);
};

}  // namespace cardhall
