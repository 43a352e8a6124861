#include "sandbox/players/Cashier.h"

#include <fmt/core.h>

#include "sandbox/players/Secrets.h"

namespace cardhall::sandbox {
namespace {

// The id of a vendor, a card value, a package or an event is its place in its list, counted from 1.
constexpr const char* kVendors[] = {"Viettel", "Vinaphone", "Mobifone"};
constexpr int kCardValues[] = {10'000, 20'000, 50'000, 100'000, 200'000, 500'000};
constexpr Gold kPackages[] = {100'000, 200'000, 500'000, 1'000'000, 2'000'000};
constexpr Gold kEventRewards[] = {20'000, 30'000};

// Exchanging gold for a card costs more than the card gives back.
constexpr Gold kGoldPerDong = 10;
constexpr Gold kAwardGoldPerDong = 12;

constexpr int kWelcomeVendor = 1;
constexpr int kWelcomeAward = 2;

bool isIdIn(const auto& list, int id) { return id >= 1 && id <= std::ssize(list); }

// 1234567 reads "1.234.567".
std::string dotted(Gold amount) {
  return amount < 1000 ? std::to_string(amount) : fmt::format("{}.{:03}", dotted(amount / 1000), amount % 1000);
}

Receipt refusal(std::string message) { return {false, std::move(message)}; }

Receipt credit(Account& account, Gold amount, std::string_view occasion) {
  account.add(amount);
  return {true, fmt::format("{} Bạn nhận được {} xu.", occasion, dotted(amount))};
}

// A store item ends in its package's number; one that does not is the smallest.
int packageOf(std::string_view item) { return item.back() >= '0' && item.back() <= '9' ? item.back() - '0' : 1; }

}  // namespace

Json Cashier::priceList() {
  Json::Elements cards, awards, vendors;
  for (int id = 1; const int value : kCardValues) {
    cards.push_back(Json::object({{"p", value}, {"g", value * kGoldPerDong}}));
    awards.push_back(Json::object({{"id", id++}, {"p", value}, {"g", value * kAwardGoldPerDong}}));
  }
  for (int id = 1; const char* name : kVendors) vendors.push_back(Json::object({{"t", id++}, {"n", name}}));
  Json::Members rewards;
  for (const int event : kEvents) rewards.emplace_back(std::to_string(event), kEventRewards[event - 1]);
  return Json::object({{"list", Json::array(cards)},
                       {"vendor", Json::array(vendors)},
                       {"award", Json::array(awards)},
                       {"event_reward", Json::object(rewards)}});
}

Json Cashier::shopList() {
  Json::Members shop = {{"num", std::size(kCardValues)}};
  for (int id = 1; const int value : kCardValues) {
    // The money in thousands: the shop reads "10 k = 100.000".
    shop.emplace_back(std::to_string(id++), Json::object({{"money", value / 1000}, {"chip", value * kGoldPerDong}}));
  }
  return Json::object(shop);
}

Account& Cashier::openAccount(std::string login, std::string name) {
  Account& account = accounts_.create(std::move(login), std::move(name));
  issueCard(account, kWelcomeVendor, kWelcomeAward);
  return account;
}

void Cashier::issueCard(Account& account, int vendor, int award) {
  account.cards.push_back({.vendor = vendor,
                           .award = award,
                           .pin = randomDigits(13),
                           .serial = randomDigits(11),
                           .issued = calendar_.now()});
}

Receipt Cashier::payCard(Account& account, int vendor, std::string_view pin, std::string_view serial) {
  for (const auto& holder : accounts_.all()) {
    for (ScratchCard& card : holder->cards) {
      if (card.vendor != vendor || card.serial != serial || !isSameSecret(card.pin, pin)) continue;
      if (card.isUsed || !isIdIn(kCardValues, card.award)) return refusal("Thẻ này đã được sử dụng.");
      card.isUsed = true;
      return credit(account, kCardValues[card.award - 1] * kGoldPerDong, "Nạp thẻ thành công!");
    }
  }
  return refusal("Thẻ không hợp lệ. Hãy kiểm tra lại nhà mạng, số seri và mã thẻ.");
}

Receipt Cashier::changeAward(Account& account, int vendor, int award) {
  if (!isIdIn(kVendors, vendor) || !isIdIn(kCardValues, award)) return refusal("Phần thưởng này không tồn tại.");
  const Gold price = kCardValues[award - 1] * kAwardGoldPerDong;
  if (account.gold < price) return refusal(fmt::format("Bạn cần có {} xu để đổi thẻ này.", dotted(price)));
  account.add(-price);
  issueCard(account, vendor, award);
  return {true, "Đổi thưởng thành công! Hãy xem mã thẻ trong lịch sử giao dịch."};
}

Receipt Cashier::purchase(Account& account, std::string_view sign, std::string_view token) {
  const std::string_view item = token.substr(0, token.find(':'));
  if (sign != "sandbox" || item.empty() || item == token || !isIdIn(kPackages, packageOf(item))) {
    return refusal("Giao dịch không hợp lệ.");
  }
  const std::string digest = sha256(token);
  for (const auto& buyer : accounts_.all()) {
    if (std::ranges::count(buyer->purchases, digest) > 0) return refusal("Giao dịch này đã được cộng xu.");
  }
  account.purchases.push_back(digest);
  return credit(account, kPackages[packageOf(item) - 1], "Mua gói thành công!");
}

Receipt Cashier::claimEvent(Account& account, int event) {
  if (!isIdIn(kEventRewards, event)) return refusal("Sự kiện này không tồn tại.");
  if (std::ranges::count(account.takenEvents, event) > 0) return refusal("Bạn đã nhận phần thưởng này rồi.");
  account.takenEvents.push_back(event);
  return credit(account, kEventRewards[event - 1], "Cảm ơn bạn!");
}

}  // namespace cardhall::sandbox
