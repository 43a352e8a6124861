/*
 * Builds the bots' list once, on the first call, and gives every caller a view of that same list,
 * so a bot's id, name, picture and gold stay the same for the whole run.
 */
#include "sandbox/players/Player.h"

#include <vector>

namespace cardhall::sandbox {
namespace {

// Far from the ids of accounts.
constexpr int kFirstBotId = 9'000'001;

constexpr const char* kNames[] = {
    "Minh Anh", "Tuấn Kiệt", "Thu Hà",  "Quốc Bảo", "Ngọc Lan",  "Đức Huy", "Mai Chi",  "Văn Nam",
    "Bích Vân", "Gia Hưng",  "Cô Ba",   "Anh Tư",   "Thùy Linh", "Chú Sáu", "Hải Yến",  "Trí Dũng",
    "Kim Ngân", "Bác Hai",   "Mỹ Hạnh", "Tiến Đạt", "Diệu My",   "Út Nhỏ",  "Hồng Đào", "Bá Long",
};

}  // namespace

std::span<const Player> regulars() {
  static const std::vector<Player> players = [] {
    std::vector<Player> all;
    for (Gold gold = 48'650'000; const char* name : kNames) {
      const int index = static_cast<int>(all.size());
      all.push_back(
          {.id = kFirstBotId + index, .name = name, .avatar = 1 + index % Player::kAvatarCount, .gold = gold});
      // Seven tenths, cut to whole thousands: 48,650,000 gives 34,055,000, then 23,838,000.
      gold = gold * 7 / 10'000 * 1'000;
    }
    return all;
  }();
  return players;
}

}  // namespace cardhall::sandbox
