// The player's mails.
#pragma once

#include <string>
#include <vector>

namespace cardhall {

class Json;

struct st_emaildata {
  // Values of `status`; the portal may send others.
  static constexpr int kUnread = 0;
  static constexpr int kRead = -1;
  // The `type` of a mail that carries a scratch card.
  static constexpr int kCarriesCard = 2;

  int id = 0;
  int type = 0;
  std::string title;
  std::string description;
  std::string pin;
  std::string serial;
  int status = kUnread;
  int vendor = 0;
  // The description and the card have been fetched.
  bool isDetailLoaded = false;
};

struct EmailVO {
  static inline std::vector<st_emaildata> emailData;
  // The list has been fetched since the login.
  static inline bool isRequestListEmail = false;

  // Adds the mails that a login answer's data names.
  static void updateJSON(const Json& loginData);
  // Adds the mails of a list answer as unread, and puts the newest first.
  static void updateTileList(const Json& titles);
  // Each copies one field into the listed mail with that id.
  static void updateEmailDataTitle(int id, const st_emaildata& source);
  static void updateEmailDataDes(int id, const st_emaildata& source);

  // Null when it is not listed; good until the list changes.
  static st_emaildata* find(int id);
  static bool isExistId(int id) { return find(id) != nullptr; }
  static bool isReadEmailId(int id);
  static int getNumEmailUnread();

  static void logout();
};

}  // namespace cardhall
