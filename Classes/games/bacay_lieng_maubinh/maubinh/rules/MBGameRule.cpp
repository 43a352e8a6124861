/*
 * Scores one chi or one whole hand against another. `SoSanhBai` settles incomplete, special and
 * fouled hands first, and only two ordinary hands are compared chi by chi through `SoSanhChi`.
 * `GetPlayerCardsKind` also calls `SoSanhChi` to test the order of rows, so a change to its ties
 * changes which hands are fouled.
 */
#include "games/bacay_lieng_maubinh/maubinh/rules/MBGameRule.h"

#include <algorithm>

namespace cardhall {
namespace {

constexpr int kEveryChi = 3;

int bonusOf(MBHandKind kind) {
  switch (kind) {
    case MBHandKind::SanhRong: return 45;
    case MBHandKind::BaThung: return 19;
    case MBHandKind::BaSanh:
    case MBHandKind::SauDoi: return 25;
    default: return 0;
  }
}

MBHandComparison resultOf(int lead, int extraA, int extraB) { return {lead, -lead, lead, -lead, extraA, extraB}; }

// Only the winner gets an extra: a lead of -3 gives `extraA` 0 and `extraB` 3.
MBHandComparison resultOf(int lead) { return resultOf(lead, std::max(lead, 0), std::max(-lead, 0)); }

}  // namespace

int MBGameRule::SoSanhChi(const MBGroupCardLogic& a, const MBGroupCardLogic& b) {
  const MBChiKind kind = a.GetGroupKind();
  // Kinds are numbered strongest first, so the smaller value wins.
  if (const MBChiKind other = b.GetGroupKind(); kind != other) return kind < other ? 1 : -1;
  if (kind == MBChiKind::ThungPhaSanh || kind == MBChiKind::Sanh) return a.GetMaxNumber() > b.GetMaxNumber() ? 1 : -1;

  const std::vector<int> keysA = a.keys();
  const std::vector<int> keysB = b.keys();
  const auto [keyA, keyB] = std::ranges::mismatch(keysA, keysB);
  // Chi of different lengths can run out of keys: 9-9-4 has {9, 4} and 9-9-4-3-2 has {9, 4, 3, 2},
  // which gives 0.
  if (keyA == keysA.end() || keyB == keysB.end()) return 0;
  return *keyA > *keyB ? 1 : -1;
}

MBHandComparison MBGameRule::SoSanhBai(const MBPlayerCardLogic& a, const MBPlayerCardLogic& b) {
  const auto kindA = a.GetPlayerCardsKind();
  const auto kindB = b.GetPlayerCardsKind();
  if (!kindA || !kindB) return {};

  if (isMauBinh(*kindA)) {
    const int bonus = bonusOf(*kindB) != 0 ? bonusOf(*kindB) : bonusOf(*kindA);
    return resultOf(isMauBinh(*kindB) ? 0 : kEveryChi, bonus, 0);
  }
  if (isMauBinh(*kindB)) return resultOf(-kEveryChi, 0, 0);
  if (*kindA == MBHandKind::Fouled) return resultOf(*kindB == MBHandKind::Fouled ? 0 : -kEveryChi);
  if (*kindB == MBHandKind::Fouled) return resultOf(kEveryChi);

  int lead = 0;
  // Winning two chi and losing one gives 1 + 1 - 1 = 1, so A scores 1 and B scores -1.
  for (MBChi which : kMBChis) lead += SoSanhChi(a.chi(which), b.chi(which));
  return resultOf(lead);
}

}  // namespace cardhall
