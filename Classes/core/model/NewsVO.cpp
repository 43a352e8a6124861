/*
 * Tracks which notices are unread and which event rewards are open, for the counts shown to the
 * player. Ids and rewards come from the login data and last until logout(), while the read flags
 * live in the user defaults under a key per notice and outlast it.
 */
#include "core/model/NewsVO.h"

#include "core/model/Records.h"
#include "core/model/UserVO.h"
#include "core/text/StringUtil.h"
#include "engine/storage/UserDefault.h"

namespace cardhall {
namespace {

std::string readFlagKey(int noticeId) { return "NOTIFY_ID_KEY_" + std::to_string(noticeId); }

}  // namespace

void NewsVO::updateJSON(const Json& loginData) {
  for (const Json& id : loginData["noti_ids"].elements()) {
    if (id.isNumber()) notifyIds.push_back(id.asInt());
  }
  for (const auto& [eventId, isTaken] : loginData["event_rewards"].members()) {
    // The event ids are the member names, hence text that has to be converted. An event already in
    // the map keeps its value, because emplace() does not overwrite.
    event_rewards.emplace(StringUtil::stringToInt(eventId), isTaken.asBool());
  }
}

bool NewsVO::isExistId(int noticeId) { return findById(notifyData, noticeId) != nullptr; }

void NewsVO::saveNotifyIdKey(int noticeId, bool isRead) {
  UserDefault::getInstance().setBoolForKey(readFlagKey(noticeId), isRead);
}

bool NewsVO::isReadNotifyId(int noticeId) { return UserDefault::getInstance().getBoolForKey(readFlagKey(noticeId)); }

int NewsVO::getNumNotifysUnread() {
  return static_cast<int>(
      std::count_if(notifyIds.begin(), notifyIds.end(), [](int id) { return !isReadNotifyId(id); }));
}

int NewsVO::getNumNotifysEvent() {
  int count = 0;
  // With events 1 and 2 both untaken, a social login gives 2 and any other login gives 1.
  for (const auto& [eventId, isTaken] : event_rewards) {
    // Only a player who came through the social login can like the page.
    if (!isTaken && (eventId != kLikeEvent || UserVO::loginType == LoginType::Social)) ++count;
  }
  return count;
}

bool NewsVO::isVoteRate(int eventId) {
  const auto found = event_rewards.find(eventId);
  // Uses find() because operator[] would insert an unknown event as untaken, and
  // getNumNotifysEvent() would then count it.
  return found != event_rewards.end() && found->second;
}

void NewsVO::logout() {
  notifyData.clear();
  notifyIds.clear();
  event_rewards.clear();
  isRequestListNotify = false;
}

}  // namespace cardhall
