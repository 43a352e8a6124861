#include "games/phom_chan/chan/rules/ChanRules.h"

#include <array>

namespace cardhall {
namespace {

// In the order of their codes, from 1.
constexpr std::array<std::string_view, 14> kFouls{
    "Ăn lại quân đã đánh", "Xé cạ ăn cạ",      "Treo tranh",      "Bỏ chắn ăn cạ",
    "Bỏ chắn ăn chắn",     "Bỏ cạ ăn cạ",      "Lấy chắn câu cạ", "Đánh đi 1 cạ ăn cạ mới",
    "Bỏ chắn đánh chắn",   "Đánh đôi cạ",      "Đánh đôi chắn",   "Ăn chắn đánh chắn",
    "Ăn chọn cạ",          "Ăn cạ chuyên chờ",
};

}  // namespace

bool ChanRules::checkCanEat(ChanCard mine, ChanCard last) { return mine.isCa(last) || mine.isChan(last); }

std::string_view ChanRules::getErrorMessageByErrorCode(int code) {
  if (code < 1 || code > std::ssize(kFouls)) return {};
  return kFouls[static_cast<std::size_t>(code - 1)];
}

}  // namespace cardhall
