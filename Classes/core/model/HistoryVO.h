// The scratch cards that the player has exchanged gold for.
#pragma once

#include <string>
#include <vector>

namespace cardhall {

class Json;

struct st_History {
  int id = 0;
  // The award's id.
  int itemId = 0;
  int vendorId = 0;
  std::string pin;
  std::string serial;
  int status = 0;
  std::string createdTime;
  std::string modifiedTime;
  std::string expire;
};

struct HistoryVO {
  static inline std::vector<st_History> data;

  static void updateByJSON(const Json& exchanges);
};

}  // namespace cardhall
