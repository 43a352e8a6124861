// What can be bought and exchanged, as the login answer lists it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "com/security/network/Gold.h"

namespace cardhall {

// A row of a drop-down list: a telecom vendor, or an award under its price.
struct st_Vendor {
  int id = 0;
  std::string name;
};

// A scratch card's face value and the gold that it brings, or costs.
struct st_Payment {
  int id = 0;
  Gold price = 0;
  Gold gold = 0;
};

// A package in the host's store.
struct st_IAP {
  std::string price;
  std::string amount;
  std::string title;
};

struct PaymentVO {
  // The payment host, from the remote configuration.
  static inline std::string domain;

  static inline std::vector<st_Payment> listCard;
  static inline std::vector<st_Vendor> listVendor;
  static inline std::vector<st_Payment> listAward;
  static inline std::vector<st_Vendor> listAwardSelect;
  static inline std::vector<st_IAP> listIAP;
  // By event id.
  static inline std::map<int, Gold> listEventReward;

  // An empty text changes nothing.
  static void updateByJSON(std::string_view json);

  static std::string getVendorName(int vendorId);
  // These two give 0 for an id that is not listed.
  static Gold getPriceOfItem(int awardId);
  static Gold getEventReward(int eventId);
};

}  // namespace cardhall
