// The operator's notices, and the events that reward the player once each.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace cardhall {

class Json;

struct st_newsdata {
  int id = 0;
  std::string title;
  std::string text;
  bool isTextLoaded = false;
};

struct NewsVO {
  // Liking the social page, and rating the app.
  static constexpr int kLikeEvent = 1;
  static constexpr int kVoteEvent = 2;

  // The notices that the login answer names, and those fetched since.
  static inline std::vector<int> notifyIds;
  static inline std::vector<st_newsdata> notifyData;
  static inline bool isRequestListNotify = false;
  // By event id, whether the reward was taken.
  static inline std::map<int, bool> event_rewards;

  static void updateJSON(const Json& loginData);

  static bool isExistId(int noticeId);
  // Whether a notice was read is kept between runs.
  static void saveNotifyIdKey(int noticeId, bool isRead);
  static bool isReadNotifyId(int noticeId);
  static bool isReadNewsId(int noticeId) { return isReadNotifyId(noticeId); }
  static int getNumNotifysUnread();

  // The rewards that this player can still take.
  static int getNumNotifysEvent();
  // Whether an event's reward was taken.
  static bool isVoteRate(int eventId);

  static void logout();
};

}  // namespace cardhall
