/*
 * Rebuilds the friend list from the host's JSON and answers lookups by user id. The administrator
 * is a built-in record that takes the first place, and the friends follow, sorted by level.
 * Lookups return copies, so a result outlasts the next rebuild.
 */
#include "core/model/FriendVO.h"

#include <fmt/core.h>

#include "core/config/ConfigLoader.h"
#include "core/config/Deployment.h"
#include "core/model/Records.h"
#include "engine/http/HttpClient.h"

namespace cardhall {
namespace {

constexpr const char* kAdminAccount = "zemlo";

std::string adminAvatarUrl() {
  const Deployment& hosts = Deployment::current();
  return ConfigLoader::getInstance().isSDVersion()
             ? fmt::format("http://{}/avatar_files/0/9/e/5/{}_50_33.jpg", hosts.smallAvatarHost, kAdminAccount)
             : fmt::format("http://{}/155/3/b/e/e/{}_120_120.jpg", hosts.avatarHost, kAdminAccount);
}

st_FriendObj administrator() {
  return {.userId = FriendVO::ADMIN_ID,
          .accountName = kAdminAccount,
          .displayName = ConfigLoader::CFS("c_m0"),
          .avatarUrl = adminAvatarUrl(),
          .exp = 506'148'600,
          .level = 500};
}

st_FriendObj readFriend(const Json& entry, int position) {
  const std::string account = entry["username"].asString();
  const int exp = entry["exp"].asInt();
  // The account name becomes part of a URL path, so it is percent-encoded there, while accountName
  // keeps the plain text. The level is not read from the entry but worked out from its experience.
  return {.position = position,
          .userId = entry["id"].asInt(),
          .accountName = account,
          .displayName = entry["displayname"].asString(),
          .avatarUrl = fmt::format("http://{}/120/3/b/e/e/{}_120_120.jpg", Deployment::current().avatarHost,
                                   percentEncode(account)),
          .exp = exp,
          .level = ConfigLoader::getLevelByExp(exp)};
}

}  // namespace

void FriendVO::updateByJSON(const Json& friends) {
  friends_arr = {administrator()};
  int position = 0;
  for (const Json& entry : friends.elements()) {
    // The position counts the administrator's entry too. If that is the second of three, the
    // friends get positions 1 and 3.
    st_FriendObj person = readFriend(entry, ++position);
    if (person.userId == ADMIN_ID) {
      // The built-in record is already in the list, so the host's entry only sets the flag; adding
      // it would list the administrator twice.
      IS_FRIEND_OF_ADMIN = true;
    } else {
      friends_arr.push_back(std::move(person));
    }
  }
  // Starts after the first element so that the administrator stays in front whatever the friends'
  // levels are. Friends of equal level keep the host's order.
  sortHighestFirst(friends_arr.begin() + 1, friends_arr.end(), &st_FriendObj::level);
}

st_FriendObj FriendVO::getUser(int userId) {
  for (const st_FriendObj& person : friends_arr) {
    if (person.userId == userId) return person;
  }
  // Also the answer for ADMIN_ID as long as updateByJSON() has not run, since the list is still
  // empty then.
  return {.userId = 1,
          .displayName = "Nguoi la",
          .avatarUrl = fmt::format("http://{}/talvern_static/avatar.png", Deployment::current().staticHost)};
}

}  // namespace cardhall
