// Every way in which play money is bought, exchanged or given, for the portal and the game server alike.
#pragma once

#include "sandbox/players/Accounts.h"
#include "sandbox/players/Calendar.h"

namespace cardhall::sandbox {

struct Receipt {
  bool isAccepted = false;
  // For the player to read.
  std::string message;
};

class Cashier {
 public:
  // Liking the game's page, and rating it in the store.
  static constexpr int kEvents[] = {1, 2};

  Cashier(Accounts& accounts, const Calendar& calendar) : accounts_(accounts), calendar_(calendar) {}

  // Card values, vendors, awards and event rewards, as a login answer carries them.
  static Json priceList();
  // The same card values, as the game configuration carries them.
  static Json shopList();

  // A new account, with the card of its welcome mail.
  Account& openAccount(std::string login, std::string name);

  // Anyone may use a card, once.
  Receipt payCard(Account& account, int vendor, std::string_view pin, std::string_view serial);
  Receipt changeAward(Account& account, int vendor, int award);
  // The token is the store item, a colon, and something that no other purchase has.
  Receipt purchase(Account& account, std::string_view sign, std::string_view token);
  Receipt claimEvent(Account& account, int event);

 private:
  void issueCard(Account& account, int vendor, int award);

  Accounts& accounts_;
  const Calendar& calendar_;
};

}  // namespace cardhall::sandbox
