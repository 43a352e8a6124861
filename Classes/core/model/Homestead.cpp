/*
 * Fills a homestead from a profile and derives from it what is not sent: the level from the
 * experience, and the plots and trees from the land.
 */
#include "core/model/Homestead.h"

#include <algorithm>

#include "core/config/ConfigLoader.h"
#include "core/model/FriendVO.h"

namespace cardhall {
namespace {

constexpr int kMostLand = 17;

}  // namespace

void Homestead::setLand(int size) {
  // Both formulas use the clamped value. A size of 20 becomes 17, which gives 36 trees and 50
  // plots; a negative size counts as 0.
  land = std::clamp(size, 0, kMostLand);
  maxTreeNum = (land + 1) * 2;
  numLand = (land + 8) * 2;
}

void Homestead::updateAvatar(int userId) { url = FriendVO::getUser(userId).avatarUrl; }

void Homestead::updateByJSON(const Json& profile) {
  setLand(profile["land"].asInt());
  level = ConfigLoader::getLevelByExp(profile["exp"].asInt64());
  sun = profile["sun"].asInt64();
  sunLimit = profile["sunLimit"].asInt64();
  energy = profile["energy"].asInt();
  energyTime = profile["energyTime"].asInt();
  VIPNum = profile["expVT"].asInt();
  expireVIPTime = profile["vipTime"].asInt();
}

}  // namespace cardhall
