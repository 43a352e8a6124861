// The player's friends on the social platform, as the host has them cached.
#pragma once

#include <string>
#include <vector>

namespace cardhall {

class Json;

struct st_FriendObj {
  // In the host's list, from 1.
  int position = 0;
  int userId = 0;
  std::string accountName;
  std::string displayName;
  std::string avatarUrl;
  int exp = 0;
  int level = 0;
};

struct FriendVO {
  static constexpr int ADMIN_ID = 69382350;

  // The administrator, then the friends from the highest level down.
  static inline std::vector<st_FriendObj> friends_arr;
  static inline bool IS_FRIEND_OF_ADMIN = false;

  static void updateByJSON(const Json& friends);
  // A placeholder for someone who is not listed.
  static st_FriendObj getUser(int userId);
  static std::string getNameByUserId(int userId) { return getUser(userId).displayName; }
};

}  // namespace cardhall
