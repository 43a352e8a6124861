#include "sandbox/players/Accounts.h"

#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "sandbox/Files.h"
#include "sandbox/players/Secrets.h"

namespace cardhall::sandbox {
namespace {

constexpr int kFirstUserId = 1001;
constexpr int kSecretLength = 32;

}  // namespace

Accounts::Accounts(const std::filesystem::path& dataDir, int passwordRounds) : passwordRounds_(passwordRounds) {
  if (dataDir.empty()) return;
  std::filesystem::create_directories(dataDir);
  file_ = dataDir / "accounts.json";
  if (std::filesystem::exists(file_)) {
    std::ostringstream text;
    text << std::ifstream(file_).rdbuf();
    const Json stored = Json::parse(text.str());
    if (!stored.isArray()) {
      throw std::runtime_error(fmt::format("cannot read {}; remove it to start afresh", file_.string()));
    }
    for (const Json& entry : stored.elements())
      accounts_.push_back(std::make_shared<Account>(Account::fromJson(entry)));
  }
  saved_ = dump();
}

std::string Accounts::dump() const {
  Json::Elements entries;
  for (const auto& account : accounts_) entries.push_back(account->toJson());
  return Json::array(entries).dump();
}

void Accounts::save() {
  if (file_.empty()) return;
  std::string text = dump();
  if (text == saved_) return;
  try {
    replaceFile(file_, text);
    saved_ = std::move(text);
  } catch (const std::runtime_error& error) {
    log::warning("sandbox: {}", error.what());
  }
}

template <class Field, class Value>
std::shared_ptr<Account> Accounts::find(Field field, const Value& value) const {
  const auto found = std::ranges::find(accounts_, value, field);
  return found == accounts_.end() ? nullptr : *found;
}

std::shared_ptr<Account> Accounts::withId(int id) const { return find(&Account::id, id); }
std::shared_ptr<Account> Accounts::withLogin(std::string_view login) const { return find(&Account::login, login); }

std::shared_ptr<Account> Accounts::withToken(std::string_view token) const {
  return find(&Account::tokenHash, sha256(token));
}

Account& Accounts::create(std::string login, std::string name) {
  const int id = accounts_.empty() ? kFirstUserId : accounts_.back()->id + 1;
  Account& account = *accounts_.emplace_back(std::make_shared<Account>());
  account.id = id;
  account.name = std::move(name);
  account.avatar = 1 + (id - kFirstUserId) % Player::kAvatarCount;
  account.gold = kStartingGold;
  account.login = std::move(login);
  return account;
}

void Accounts::setPassword(Account& account, std::string_view password) const {
  account.salt = randomHex(kSecretLength);
  account.passwordRounds = passwordRounds_;
  account.passwordHash = hashPassword(password, account.salt, passwordRounds_);
}

bool Accounts::hasPassword(const Account& account, std::string_view password) {
  return !account.isGuest() &&
         isSameSecret(hashPassword(password, account.salt, account.passwordRounds), account.passwordHash);
}

std::string Accounts::issueToken(Account& account) {
  std::string token = randomHex(kSecretLength);
  account.tokenHash = sha256(token);
  return token;
}

}  // namespace cardhall::sandbox
