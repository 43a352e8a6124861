/*
 * Paints a background gradient and a sheet of cards pixel by pixel, then scatters cards from that
 * sheet over the screen. placeOnSheet alone decides where a card lies on the sheet, so the
 * painting and the scattered cards stay in step when the grid changes.
 */
#include "bench/engine/Scenery.h"

#include <algorithm>
#include <random>

namespace cardhall::bench {
namespace {

constexpr int kDeckSize = 52;
constexpr int kSheetSide = 1024;
constexpr int kCardsInRow = 10;
constexpr float kCornerRadius = 8;

// Cells are 92 by 122, a card and a gap of two pixels that is left unpainted between neighbours.
// Card 13 is in column 3 of row 1, so it starts at (278, 124).
Rect placeOnSheet(int card) {
  return {(kCard + Size{2, 2}).at({card % kCardsInRow, card / kCardsInRow}) + Vec2{2, 2}, kCard};
}

std::uint8_t channel(int value) { return static_cast<std::uint8_t>(value); }

}  // namespace

Image paintBackground() {
  Image image(static_cast<int>(kScreen.width), static_cast<int>(kScreen.height));
  for (int y = 0; y < image.getHeight(); ++y) {
    for (int x = 0; x < image.getWidth(); ++x) image.at(x, y) = {channel(x / 16), channel(90 + y / 8), 40, 255};
  }
  return image;
}

Image paintSheet() {
  Image image(kSheetSide, kSheetSide);
  for (int card = 0; card < kDeckSize; ++card) {
    const Vec2 corner = placeOnSheet(card).origin;
    for (int y = 0; y < static_cast<int>(kCard.height); ++y) {
      for (int x = 0; x < static_cast<int>(kCard.width); ++x) {
        const Vec2 point{x + 0.5, y + 0.5};
        // The nearest point of the card's inner rectangle, inset by the corner radius. Away from
        // the edges it is the pixel's own centre, so the distance is 0 and the coverage clamps to
        // 1; at pixel (0, 0) the distance is about 10.6, so the coverage is 0.
        const Vec2 core{std::clamp(point.x, kCornerRadius, kCard.width - kCornerRadius),
                        std::clamp(point.y, kCornerRadius, kCard.height - kCornerRadius)};
        const float coverage = std::clamp(kCornerRadius + 0.5F - (point - core).length(), 0.F, 1.F);
        image.at(static_cast<int>(corner.x) + x, static_cast<int>(corner.y) + y) = {
            channel(255 - x), channel(255 - y), channel(card * 4), channel(static_cast<int>(coverage * 255))};
      }
    }
  }
  return image;
}

std::vector<PlacedCard> scatterCards(int count) {
  std::mt19937 random(1);
  std::uniform_real_distribution<float> fraction;
  std::vector<PlacedCard> cards;
  for (int i = 0; i < count; ++i) {
    // Braces evaluate left to right, so x is drawn before y in each run. Taking the card off the
    // screen's size keeps the whole card in view.
    cards.push_back({placeOnSheet(i % kDeckSize), (kScreen - kCard).at({fraction(random), fraction(random)})});
  }
  return cards;
}

}  // namespace cardhall::bench
