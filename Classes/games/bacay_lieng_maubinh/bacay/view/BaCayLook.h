// Ba Cay's variants of the shared card and countdown, and the pictures that several of its views show.
#pragma once

#include <limits>

#include "games/table/CardSprite.h"
#include "ui/table/CountDownEffect.h"

namespace cardhall {

namespace art {
inline constexpr char kBaCayDealerMark[] = "contentUI/contentBaCay/icon_chuong.png";
inline constexpr char kBaCayPotMark[] = "contentUI/contentBaCay/iconGa.png";
inline constexpr char kBaCaySideBetChip[] = "contentUI/contentBaCay/btnBienSelected.png";
}  // namespace art

struct BaCayCard {
  static constexpr DeckStyle kStyle{.lowestRank = 1,
                                    .suits = deck::kDiamondsHigh,
                                    .back = deck::kLargeBack,
                                    .size = deck::kLargeCard,
                                    .highlight = color::kYellow};
  static constexpr float kScaleOnTable = 0.6F;

  // Face down, as large as it lies on the table.
  static Ref<CardSprite> create(MaybeCard card) {
    auto sprite = CardSprite::create(kStyle, card);
    sprite->setScale(kScaleOnTable);
    return sprite;
  }
};

// In money digits, and blank for its first second. The table itself counts down in the shared look.
struct BaCayCountDownEffect : CountDownEffect {
  BaCayCountDownEffect()
      : CountDownEffect({.digits = kGoldCountDownDigits, .lowestShownAtOnce = std::numeric_limits<int>::max()}) {}
};

using BaCayBonusNum = BonusNum;

}  // namespace cardhall
