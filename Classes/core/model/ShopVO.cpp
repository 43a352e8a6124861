/*
 * Builds a fresh list of fixed offers for the catalogue code it is given.
 */
#include "core/model/ShopVO.h"

namespace cardhall {

std::vector<st_ShopItem> ShopVO::getShopsByCode(int code) {
  using enum st_ShopItem::Kind;
  switch (code) {
    case kLocalShop:
      // Chips, price, kind, label, hot: the first row is 50 thousand chips at 5.
      return {{50, 5, Sms, "", false},
              {200, 15, Sms, "", true},
              {100, 10, TelecomCard, "mobilefone", false},
              {100, 10, TelecomCard, "vinaphone", false},
              {100, 10, TelecomCard, "viettel", false}};
    case kStoreShop:
      // The price drops the cents, so "$0.99" has 0; the label is exact.
      return {{100, 0, Store, "$0.99", false},  {200, 1, Store, "$1.99", false},    {500, 4, Store, "$4.99", false},
              {1000, 9, Store, "$9.99", false}, {2000, 19, Store, "$19.99", false}, {5000, 44, Store, "$44.99", true}};
    default: return {};
  }
}

}  // namespace cardhall
