#include "core/portal/KeptReceipts.h"

#include <algorithm>

#include "core/crypto/TokenStore.h"
#include "engine/storage/Json.h"

namespace cardhall::KeptReceipts {
namespace {

constexpr std::string_view kReceiptsKey = "kReceipts";

// Receipts that are kept but cannot be read are set aside before anything is saved over them, and the receipts kept
// after them start a list of their own.
std::vector<KeptReceipt> load() {
  std::vector<KeptReceipt> receipts;
  const std::string text = TokenStore::loadSealed(kReceiptsKey);
  const Json stored = Json::parse(text);
  if (!text.empty() && !stored.isArray()) TokenStore::setAside(kReceiptsKey);
  for (const Json& entry : stored.elements()) {
    receipts.push_back({.userId = entry["u"].asInt(), .sign = entry["s"].asString(), .token = entry["t"].asString()});
  }
  return receipts;
}

void save(const std::vector<KeptReceipt>& receipts) {
  Json::Elements entries;
  for (const KeptReceipt& receipt : receipts) {
    entries.push_back(Json::object({{"u", receipt.userId}, {"s", receipt.sign}, {"t", receipt.token}}));
  }
  TokenStore::saveSealed(kReceiptsKey, entries.empty() ? "" : Json::array(std::move(entries)).dump());
}

}  // namespace

std::vector<KeptReceipt> of(int userId) {
  std::vector<KeptReceipt> receipts = load();
  std::erase_if(receipts, [userId](const KeptReceipt& receipt) { return receipt.userId != userId; });
  return receipts;
}

void keep(const KeptReceipt& receipt) {
  std::vector<KeptReceipt> receipts = load();
  if (std::ranges::find(receipts, receipt) != receipts.end()) return;
  receipts.push_back(receipt);
  save(receipts);
}

void forget(const KeptReceipt& receipt) {
  std::vector<KeptReceipt> receipts = load();
  if (std::erase(receipts, receipt) > 0) save(receipts);
}

}  // namespace cardhall::KeptReceipts
