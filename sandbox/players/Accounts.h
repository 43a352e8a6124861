// The accounts, their passwords and login tokens, and the file that keeps them across restarts.
#pragma once

#include <filesystem>
#include <memory>

#include "sandbox/players/Account.h"

namespace cardhall::sandbox {

class Accounts {
 public:
  static constexpr Gold kStartingGold = 500'000;

  // Without a folder nothing is kept. Throws std::runtime_error rather than overwrite a file that it cannot read.
  Accounts(const std::filesystem::path& dataDir, int passwordRounds);

  // Writes the file when anything has changed.
  void save();

  const std::vector<std::shared_ptr<Account>>& all() const { return accounts_; }

  // These answer none when nothing matches.
  std::shared_ptr<Account> withId(int id) const;
  std::shared_ptr<Account> withLogin(std::string_view login) const;
  std::shared_ptr<Account> withToken(std::string_view token) const;

  Account& create(std::string login, std::string name);

  void setPassword(Account& account, std::string_view password) const;
  static bool hasPassword(const Account& account, std::string_view password);
  // The account's earlier token stops working.
  static std::string issueToken(Account& account);

 private:
  template <class Field, class Value>
  std::shared_ptr<Account> find(Field field, const Value& value) const;
  std::string dump() const;

  std::filesystem::path file_;
  int passwordRounds_;
  std::vector<std::shared_ptr<Account>> accounts_;
  std::string saved_;
};

}  // namespace cardhall::sandbox
