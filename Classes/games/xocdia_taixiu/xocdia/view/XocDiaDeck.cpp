/*
 * Clears a seat's bets between games, credits gold after a delay, and lays the outcome over the
 * seat as nodes that remove themselves after three seconds.
 */
#include "games/xocdia_taixiu/xocdia/view/XocDiaDeck.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "ui/table/BonusNum.h"

namespace cardhall {

namespace art {
constexpr auto kWin = "contentUI/contentBaCay/win.png";
}

namespace {

constexpr float kOutcomeSeconds = 3;

constexpr int kWinZ = 100;
constexpr int kAmountZ = 10002;

constexpr int kWinTag = 324231;
constexpr int kAmountTag = 3485934;

}  // namespace

void XocDiaDeck::reload() {
  resetBet();
  // The win picture may still have time to run when the seat is reloaded.
  if (isOwn()) removeChildByTag(kWinTag);
}

void XocDiaDeck::creditLater(Gold amount, float seconds) {
  runAction(after(seconds, [this, amount] { updateGoldWithTip(amount); }));
}

void XocDiaDeck::addMoneyFx(Gold amount) {
  const auto showBriefly = [this](const Ref<Node>& node, Vec2 position, int z, int tag) {
    node->place(anchor::kCenter, position);
    addChild(node, z, tag)->runAction(sequence(delay(kOutcomeSeconds), removeSelf()));
  };
  // A loss or a zero gets the number without the picture.
  if (amount > 0) showBriefly(Sprite::create(art::kWin), {getWidth() / 2, 0}, kWinZ, kWinTag);
  const auto number = BonusNum::createBonusNum(amount, kTightMoneyDigits);
  number->setScale(0.5F);
  showBriefly(number, getCenter(), kAmountZ, kAmountTag);
}

}  // namespace cardhall
