// The pictures and places of the reference scene, which both renderers are given.
#pragma once

#include <vector>

#include "engine/assets/Image.h"

namespace cardhall::bench {

inline constexpr Size kScreen{1280, 720};
inline constexpr Size kCard{90, 120};
inline constexpr int kReferenceCards = 300;

Image paintBackground();
// A deck of cards with round corners.
Image paintSheet();

struct PlacedCard {
  // From the sheet's top left corner.
  Rect onSheet;
  // The lower left corner, scattered so that most cards lie between pixels.
  Vec2 position;
};

std::vector<PlacedCard> scatterCards(int count);

}  // namespace cardhall::bench
