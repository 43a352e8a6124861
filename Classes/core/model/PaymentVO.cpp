/*
 * Reads the payment settings into lists for cards, awards, vendors and event rewards, and looks up
 * names and amounts in them by id. Amounts pass through readGold(), which holds them to the range
 * allowed for Gold.
 */
#include "core/model/PaymentVO.h"

#include "core/model/JsonGold.h"
#include "core/model/Records.h"
#include "core/text/StringUtil.h"

namespace cardhall {
namespace {

std::vector<st_Payment> readPayments(const Json& list) {
  std::vector<st_Payment> payments;
  for (const Json& entry : list.elements()) {
    payments.push_back({.id = entry["id"].asInt(), .price = readGold(entry["p"]), .gold = readGold(entry["g"])});
  }
  return payments;
}

}  // namespace

void PaymentVO::updateByJSON(std::string_view json) {
  if (json.empty()) return;
  const Json settings = Json::parse(json);
  listCard = readPayments(settings["list"]);
  listAward = readPayments(settings["award"]);
  // The store package is fixed here and does not depend on the settings, but it is listed only
  // once a text that is not empty has arrived.
  listIAP = {{.price = "21000VND", .amount = "10", .title = "Nap 10 xu"}};

  listVendor.clear();
  for (const Json& vendor : settings["vendor"].elements()) {
    listVendor.push_back({vendor["t"].asInt(), vendor["n"].asString()});
  }
  listAwardSelect.clear();
  // Derived from listAward, so that list must be read first. Each row keeps the award's id, by
  // which getPriceOfItem() finds the price again; the text is only for display.
  for (const st_Payment& award : listAward) {
    listAwardSelect.push_back({award.id, StringUtil::formatMoneyNumber(award.price)});
  }
  // Adds only events that are not in the map yet; an amount already there stays.
  for (const auto& [eventId, reward] : settings["event_reward"].members()) {
    listEventReward.emplace(StringUtil::stringToInt(eventId), readGold(reward));
  }
}

std::string PaymentVO::getVendorName(int vendorId) {
  const st_Vendor* vendor = findById(listVendor, vendorId);
  return vendor ? vendor->name : "Unknow";
}

Gold PaymentVO::getPriceOfItem(int awardId) {
  const st_Payment* award = findById(listAward, awardId);
  return award ? award->price : 0;
}

Gold PaymentVO::getEventReward(int eventId) {
  const auto found = listEventReward.find(eventId);
  return found == listEventReward.end() ? 0 : found->second;
}

}  // namespace cardhall
