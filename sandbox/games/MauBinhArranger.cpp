// Rates every row that the hand can make once, and then tries all 72,072 ways to split it.
#include "sandbox/games/MauBinhArranger.h"

#include <algorithm>
#include <bit>

#include "games/bacay_lieng_maubinh/maubinh/rules/MBGroupCardLogic.h"

namespace cardhall::sandbox {
namespace {

// A choice of the hand's cards, one bit for each.
using Choice = unsigned;

constexpr int kRowSize = MBGroupCardLogic::kChiSize;
constexpr int kTopSize = 3;
constexpr Choice kWholeHand = (1U << MBGroupCardLogic::kHandSize) - 1;
constexpr int kKeyLimit = 16;

// Roughly how often a row wins, from the lowest of each kind, weakest kind first, up to the best straight flush.
using Odds = std::array<double, 10>;
constexpr Odds kBottomOdds{0, 0, 0.03, 0.14, 0.16, 0.35, 0.66, 0.95, 0.99, 1};
constexpr Odds kMiddleOdds{0, 0.03, 0.38, 0.66, 0.77, 0.92, 0.98, 1, 1, 1};
constexpr Odds kTopOdds{0, 0.45, 0.98, 0.98, 1, 1, 1, 1, 1, 1};
constexpr double kSpecialWorth = 10;

struct Row {
  double worth(const Odds& odds) const {
    const int level = static_cast<int>(MBChiKind::HighCard) - static_cast<int>(kind);
    return odds[level] + (odds[level + 1] - odds[level]) * height;
  }

  MBChiKind kind = MBChiKind::HighCard;
  // A row may stand above one of greater strength.
  int strength = 0;
  // Within its kind, 0 to 1.
  double height = 0;
  bool isFlush = false;
  bool isStraight = false;
};

std::vector<Card> pick(const std::vector<Card>& cards, Choice choice) {
  std::vector<Card> picked;
  for (; choice != 0; choice &= choice - 1) picked.push_back(cards[std::countr_zero(choice)]);
  return picked;
}

Row rate(const std::vector<Card>& cards, Choice choice) {
  const MBGroupCardLogic group(pick(cards, choice));
  Row row{.kind = group.GetGroupKind(), .isFlush = group.Thung(), .isStraight = group.Sanh()};
  std::vector<int> keys = group.keys();
  if (keys.empty()) keys.push_back(group.GetMaxNumber());
  // A top row that is level with the middle as far as it goes is a foul, so its missing keys count as the highest.
  keys.resize(kRowSize, kKeyLimit - 1);
  row.strength = static_cast<int>(MBChiKind::HighCard) - static_cast<int>(row.kind);
  for (const int key : keys) row.strength = row.strength * kKeyLimit + key;
  row.height = (keys[0] - MBCardLogic::kTwo + static_cast<double>(keys[1]) / kKeyLimit) / Card::kRankCount;
  return row;
}

// Negative for a foul.
double worthOf(const Row& top, const Row& middle, const Row& bottom, bool hasSixPairs) {
  const bool isSixPairs = hasSixPairs && top.kind == MBChiKind::MotDoi && middle.kind == MBChiKind::HaiDoiKhacNhau &&
                          bottom.kind == middle.kind;
  if (isSixPairs || (top.isStraight && middle.isStraight && bottom.isStraight)) return kSpecialWorth + 1;
  if (top.isFlush && middle.isFlush && bottom.isFlush) return kSpecialWorth;
  if (top.strength >= middle.strength || middle.strength >= bottom.strength) return -1;
  return top.worth(kTopOdds) + middle.worth(kMiddleOdds) + bottom.worth(kBottomOdds);
}

}  // namespace

std::vector<Card> arrangeMauBinh(const std::vector<Card>& cards) {
  std::vector<Row> rows(kWholeHand + 1);
  std::vector<Choice> fives;
  for (Choice choice = 0; choice <= kWholeHand; ++choice) {
    const int size = std::popcount(choice);
    if (size == kRowSize || size == kTopSize) rows[choice] = rate(cards, choice);
    if (size == kRowSize) fives.push_back(choice);
  }

  const bool hasSixPairs = MBGroupCardLogic(cards).SauDoi();
  std::array<Choice, 3> best{};
  double bestWorth = -2;
  for (const Choice bottom : fives) {
    const Choice rest = kWholeHand & ~bottom;
    for (Choice middle = rest; middle != 0; middle = (middle - 1) & rest) {
      if (std::popcount(middle) != kRowSize) continue;
      const Choice top = rest & ~middle;
      if (const double worth = worthOf(rows[top], rows[middle], rows[bottom], hasSixPairs); worth > bestWorth) {
        bestWorth = worth;
        best = {top, middle, bottom};
      }
    }
  }

  std::vector<Card> arranged;
  for (const Choice choice : best) std::ranges::copy(pick(cards, choice), std::back_inserter(arranged));
  return arranged;
}

}  // namespace cardhall::sandbox
