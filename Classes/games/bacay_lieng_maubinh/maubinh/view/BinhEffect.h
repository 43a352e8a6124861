// The banners, badges and floating amounts of the Mau Binh table.
#pragma once

#include "games/bacay_lieng_maubinh/maubinh/view/BinhDeck.h"
#include "ui/table/BonusNum.h"
#include "ui/table/CountDownEffect.h"

namespace cardhall::BinhEffect {

// Of the two badges, among a seat's children.
inline constexpr int kHandBadgeTag = 11;
inline constexpr int kScoopBadgeTag = 12;

// The banner that names the chi being compared. It replaces the one before.
void showChiIdx(Node& table, MBChi chi);
void hideChiIdx(Node& table);
// For a special or a fouled hand.
void effectCompareBai(MBHandKind kind, BinhDeck& seat);
// For a seat that has lost all three chi to one player.
void effectSap3Chi(BinhDeck& seat);
void effectMoneyChi(const BinhDeck& seat, Gold amount);
void endGame();

// The rest play over the scene, at fixed places. The table does without them.
void effectShowChiIndex(MBChi chi, float seconds);
void effectChiResult(MBLocation location, int result);
void effectBoBai(MBHandKind kind);
void effectBoBai(MBChiKind kind);
void createCountDownEffect(int seconds);
void effectCompareChi(MBLocation location, std::optional<Gold> amount, std::optional<MBChiKind> kind);

}  // namespace cardhall::BinhEffect

namespace cardhall {

using MBBonusNum = BonusNum;
// Made with a look in money digits that stays blank for its first second, as Ba Cay's is.
using MBCountDownEffect = CountDownEffect;

}  // namespace cardhall
