// Amounts of money read from JSON, held to the range in which arithmetic on Gold is safe.
#pragma once

#include "com/security/network/Gold.h"
#include "engine/storage/Json.h"

namespace cardhall {

inline Gold readGold(const Json& amount, Gold fallback = 0) { return clampGold(amount.asInt64(fallback)); }

inline std::vector<Gold> readGoldList(const Json& amounts) {
  std::vector<Gold> list;
  for (const Json& amount : amounts.elements()) list.push_back(readGold(amount));
  return list;
}

}  // namespace cardhall
