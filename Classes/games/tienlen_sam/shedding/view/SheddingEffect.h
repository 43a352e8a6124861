// The short animations that play over a table of Tien Len or Sam, and remove themselves.
#pragma once

#include "com/security/network/Gold.h"
#include "engine/scene/Node.h"
#include "games/tienlen_sam/shedding/SheddingCodes.h"
#include "games/tienlen_sam/shedding/rules/SheddingLogic.h"
#include "ui/table/CountDownEffect.h"

// A position is one of shedding_position; for any other, nothing shows.
namespace cardhall::SheddingEffect {

// The turning rays behind a winner's title. The caller places them.
Ref<Node> createHalo(float scale);

// Null for a kind of instant win that the game does not know.
Ref<Node> createToiTrangTitle(SheddingGame game, SheddingInstantWin kind);
void createToiTrangEffect(SheddingGame game, int position, SheddingInstantWin kind);
void turnOffToiTrangEffect(SheddingGame game);

// The banner of a strong play. A plain one has none.
void createCutEffect(SheddingGame game, SheddingEffectClass play);
// The mark of a hand that was caught with penalty cards.
void createThuiEffect(int position);

// Gold won or lost.
void createBonusEffect(int position, Gold amount);
// A fixed jackpot figure.
void createUEffect(int position);
// Counts from `seconds` down to 0 in the middle of the window.
void createCountDownEffect(int seconds);

}  // namespace cardhall::SheddingEffect

namespace cardhall {

namespace TLMNEffect = SheddingEffect;
namespace SAMEffect = SheddingEffect;

// Both games show money and countdowns in the shared digits.
using TLMNBonusNum = BonusNum;
using SAMBonusNum = BonusNum;
using TLMNCountDownEffect = CountDownEffect;
using SAMCountDownEffect = CountDownEffect;

}  // namespace cardhall
