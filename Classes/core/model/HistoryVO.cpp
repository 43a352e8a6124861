/*
 * Turns the JSON list of exchanges into records, in the order in which it arrives. Times and the
 * expiry stay text, exactly as received.
 */
#include "core/model/HistoryVO.h"

#include "engine/storage/Json.h"

namespace cardhall {

void HistoryVO::updateByJSON(const Json& exchanges) {
  // Each answer replaces the list; without this, a second answer would show the earlier exchanges
  // twice.
  data.clear();
  for (const Json& exchange : exchanges.elements()) {
    data.push_back({.id = exchange["id"].asInt(),
                    .itemId = exchange["item_id"].asInt(),
                    .vendorId = exchange["vendor_id"].asInt(),
                    .pin = exchange["pin"].asString(),
                    .serial = exchange["serial"].asString(),
                    .status = exchange["status"].asInt(),
                    .createdTime = exchange["created_time"].asString(),
                    .modifiedTime = exchange["modified_time"].asString(),
                    .expire = exchange["expire"].asString()});
  }
}

}  // namespace cardhall
