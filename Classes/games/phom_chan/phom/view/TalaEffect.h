// The short animations of a Phom table, which remove themselves. A position is one of tala_position; for any other,
// and for a kind that has no picture, nothing shows.
#pragma once

#include <optional>

#include "com/security/network/Gold.h"
#include "engine/scene/Node.h"

namespace cardhall {

class PhomCard;

namespace TalaEffect {

// 0 first, 1 second, 2 third, 3 last.
void createRankEffect(int position, int kind);
void createTaiEffect(int position);
void createAnChotEffect(int position);
void createMomEffect(int position);
void createDenEffect(int position);
void createBonusEffect(int position, Gold amount);
// The four ways to go out: plain, perfect ("tron"), paid by one chair ("den"), and without a meld ("khan"). The
// fireworks fly towards `point`.
void createUEffect(int position, Vec2 point);
void createUTronEffect(int position, Vec2 point);
void createUDenEffect(int position, Vec2 point);
void createUKhanEffect(int position, Vec2 point);
void createFireWorkU(Vec2 point, int count);
// Behind `node`, at `point` or else at its centre.
void addRotateLight(Node& node, std::optional<Vec2> point = {});
void createGoldTransferEffect(int count, Vec2 from, Vec2 to);
// The card, in its row already, turns over as it flies from `from` to `to` in the row; `onEnd` runs when it lands.
void createThrowCardEffect(const Ref<PhomCard>& card, Vec2 from, Vec2 to, float scale, Callback onEnd);
void createCountDownEffect(int seconds);

}  // namespace TalaEffect
}  // namespace cardhall
