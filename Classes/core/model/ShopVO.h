// The shop's built-in catalogues.
#pragma once

#include <string>
#include <vector>

namespace cardhall {

struct st_ShopItem {
  enum class Kind { Sms = 1, TelecomCard = 2, Store = 3 };

  // In thousands.
  int chips = 0;
  int price = 0;
  Kind kind = Kind::Sms;
  // The vendor's name, or the store's price.
  std::string label;
  bool isHot = false;
};

struct ShopVO {
  static constexpr int kLocalShop = 1;
  static constexpr int kStoreShop = 2;

  // Empty for any other code.
  static std::vector<st_ShopItem> getShopsByCode(int code);
};

}  // namespace cardhall
