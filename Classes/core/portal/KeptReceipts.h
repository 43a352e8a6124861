// Store receipts that the portal has not settled yet, so that a paid purchase reaches its buyer even when the answer
// is lost, or the buyer's session ended before the portal heard of it. They are kept encrypted, as the login token is,
// and outlive the run.
#pragma once

#include <string>
#include <vector>

namespace cardhall {

struct KeptReceipt {
  // The buyer: the receipt is only ever sent with this player's own token.
  int userId = 0;
  std::string sign;
  std::string token;

  bool operator==(const KeptReceipt&) const = default;
};

namespace KeptReceipts {

// The receipts of one buyer, oldest first.
std::vector<KeptReceipt> of(int userId);
// A receipt that is kept already is kept once.
void keep(const KeptReceipt& receipt);
void forget(const KeptReceipt& receipt);

}  // namespace KeptReceipts

}  // namespace cardhall
