/*
 * Stretches a backdrop to the full height of the ruler, takes touches at a priority of its own,
 * and stays out of sight until it is asked for.
 */
#include "games/bacay_lieng_maubinh/bacay/view/BaCayBetRuler.h"

#include "core/config/ConfigLoader.h"
#include "engine/render/Sprite.h"

namespace cardhall {

namespace art {
constexpr char kRulerBackdrop[] = "contentUI/contentBaCay/bg_cuoc.png";
}

namespace {

constexpr int kTouchPriority = -200;

}  // namespace

BaCayBetRuler::BaCayBetRuler()
    : BetRuler({.caption = ConfigLoader::CFS("t_m1"), .margin = 2, .touchPriority = kTouchPriority}) {
  const auto backdrop = addAt(Sprite::create(art::kRulerBackdrop), anchor::kBottomRight, {getWidth(), 0}, -1);
  // A picture with no height counts as 1 high, so the scale never divides by zero.
  backdrop->setScaleY(getHeight() / std::max(backdrop->getHeight(), 1.F));
  setTouchPriority(kTouchPriority);
  setTouchEnabled(true);
  setVisible(false);
}

}  // namespace cardhall
