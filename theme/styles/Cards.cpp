// The playing cards. They are drawn on a grid of 120 by 161; a hand shows as little as the left 50 of each.
#include "theme/paint/Style.h"

namespace cardhall::theme {
namespace {

constexpr Vec kGrid{120, 161};
// The margins leave room for the shade that drawStock puts behind the card. Grown and moved, that
// shade spans 0 to 120 across and 0.3 to 160.7 down, just inside the grid.
constexpr Box kStock{1.5, 1, 117, 158};
constexpr double kCorner = 9;
constexpr Tone kRedSuit{rgb(0xf2403c), rgb(0xd8141f), rgb(0xa80c18), rgb(0x47050d)};
constexpr Tone kBlackSuit{rgb(0x3d3f4d), rgb(0x17171f), rgb(0x08080c), kBlack};

// A face is laid over a back, so both have this very outline.
void drawStock(Canvas& canvas) {
  canvas.fill(roundRect(kStock.inset(-1.5, -1.2).moved(0, 0.5), kCorner + 1.5), kBlack.faded(0.18));
  // The thin brown edge is a larger shape under the stock, of which 0.6 units stay visible.
  canvas.fill(roundRect(kStock.inset(-0.6), kCorner + 0.6), rgb(0x6b6258));
  canvas.fill(roundRect(kStock, kCorner),
              linear(kStock.at(0, 0), kStock.at(1, 1), {{0.3, kWhite}, {1, kIvory.base.mixed(kIvory.dark, 0.4)}}));
}

void drawPip(Canvas& canvas, const std::string& suit, Box box, const Tone& tone) {
  canvas.fill(suitShape(suit, box),
              linear(box.at(0.2, 0), box.at(0.8, 1), {{0, tone.light}, {0.55, tone.base}, {1, tone.dark}}));
}

void drawAcePip(Canvas& canvas, const std::string& suit, Box box, const Tone& tone) {
  // Strokes lie half inside the outline, and the pip drawn last covers that half. Outside it
  // remain 0.8 units of white and then 1.7 of gold.
  canvas.stroke(suitShape(suit, box), metal(box, kGold), 5);
  canvas.stroke(suitShape(suit, box), kWhite, 1.6);
  drawPip(canvas, suit, box, tone);
  canvas.fill(star(box.at(0.5, suit == "heart" ? 0.48 : 0.5), 13, 4, 4), shaded(box.scaled(0.5), kGold));
}

void drawFace(Canvas& canvas, Box box, const Options& options) {
  const std::string rank = options.caption();
  const std::string suit = options.choice("suit", {"spade", "club", "diamond", "heart"});
  const bool isRed = suit == "diamond" || suit == "heart";
  const Tone& tone = isRed ? kRedSuit : kBlackSuit;
  canvas.onGrid(kGrid, box, [&] {
    drawStock(canvas);
    if (rank == "J" || rank == "Q" || rank == "K") {
      // The portrait's box reaches 121 across and 157 down, past the stock, so the clip trims its
      // right side and its foot. The corner radius shrinks with the inset.
      canvas.clipped(roundRect(kStock.inset(3), kCorner - 3), [&] {
        drawStyle(canvas, {20, 36, 101, 121}, fmt::format("court \"{}\" color={}", rank, isRed ? "red" : "blue"));
      });
    } else if (rank == "A") {
      drawAcePip(canvas, suit, {42, 80, 68, 70}, tone);
    } else {
      drawPip(canvas, suit, {42, 80, 68, 70}, tone);
    }
    // The ten has to fit two characters into the same 40 units, hence its condensed font.
    const TextFormat index{.font = rank == "10" ? "condensed" : "bold", .size = 46, .squeeze = 0.6};
    // The index box ends at 46 and the small suit at 40, so both stay within the left 50 units
    // that a hand shows.
    canvas.fill(fitText(rank, {6, -7, 40, 60}, index).shape, tone.base);
    // Close under the rank, so that it can be told when Mau Binh lays the next row over it.
    canvas.fill(suitShape(suit, {12, 45, 28, 28}), tone.base);
  });
}

void drawBack(Canvas& canvas, Box box, const Options& options) {
  const Tone tone = options.tone("color", "#b3172e");
  canvas.onGrid(kGrid, box, [&] {
    drawStock(canvas);
    const Box field = kStock.inset(5.5);
    const Vec center = field.center();
    canvas.fill(roundRect(field, 5),
                radial(field.scaled(1.5), {{0, tone.base.lighter(0.06)}, {1, tone.dark.darker(0.25)}}));
    canvas.clipped(roundRect(field.inset(5), 2), [&] {
      Shape lattice;
      // Each line runs 120 across and 160 down, which is more than the field's height of 147. The
      // shifts go 168 units to both sides, so the slanted lines still reach the corners, and the
      // clip cuts off the rest. The mirrored copy turns the stripes into diamonds.
      for (int i = -14; i <= 14; ++i)
        lattice += line(center + Vec{i * 12.0 - 60, -80}, center + Vec{i * 12.0 + 60, 80});
      canvas.stroke(lattice + lattice.mirrored(center.x), kGold.base.faded(0.35), 0.8);
    });
    canvas.stroke(roundRect(field.inset(4.5), 2.5), metal(field, kGold), 1.5);
    const Box seal = Box::around(center, 66, 66);
    // The disc of 27 covers the middle of the star. Its gold is left as a rim, 2 units wide in the
    // valleys and 10 at the tips.
    canvas.fill(star(center, 37, 29, 16), metal(seal, kGold));
    canvas.fill(circle(center, 27), vertical(seal, tone.dark, tone.edge));
    canvas.stroke(circle(center, 24), kGold.base.faded(0.7), 0.8);
    canvas.fill(suitShape("spade", seal.scaled(0.48).moved(0, -1)), shaded(seal.scaled(0.55), kGold));
  });
}

// Cards such as "As,10h,back", spread about a point below the box.
void drawFan(Canvas& canvas, Box box, const Options& options) {
  static const std::map<char, const char*> kSuits{{'s', "spade"}, {'c', "club"}, {'d', "diamond"}, {'h', "heart"}};
  const std::vector<std::string> cards = split(options.caption(), ',');
  const double step = options.number("spread", 16);
  // The pivot lies about 56 units below the card's lower edge. A deeper one would flatten the fan
  // and widen it.
  const Vec pivot{kGrid.x / 2, kGrid.y * 1.35};
  const Box card{0, 0, kGrid.x, kGrid.y};
  const auto angleOf = [&](std::size_t i) {
    // The angles are symmetric about zero: three cards at a step of 16 get -16, 0 and 16, two get
    // -8 and 8. The casts come before the subtraction because unsigned numbers would wrap round
    // for the left half.
    return step * (static_cast<double>(2 * i + 1) - static_cast<double>(cards.size())) / 2;
  };

  Shape all;
  // This pass draws nothing. It finds the room the turned cards need, from which the grid is then
  // sized.
  for (std::size_t i = 0; i < cards.size(); ++i) all += rect(card).rotated(angleOf(i), pivot);
  const Box extent = all.bounds();
  const Vec shift{-extent.x, -extent.y};
  canvas.onGrid({extent.w, extent.h}, box.inset(2), [&] {
    for (std::size_t i = 0; i < cards.size(); ++i) {
      const std::string& name = cards[i];
      // The test for an empty name must come before back(), which needs a last character. The suit
      // is looked up here so that kSuits.at() below finds it.
      if (name != "back" && (name.empty() || !kSuits.contains(name.back()))) fail("'{}' is no card", name);
      const std::string style =
          name == "back" ? "card-back"
                         : fmt::format("card \"{}\" suit={}", name.substr(0, name.size() - 1), kSuits.at(name.back()));
      // The pivot gets the same shift as the card, or the cards would leave the measured extent.
      // Later cards overlap earlier ones, whose left edges with the index stay visible.
      canvas.rotated(angleOf(i), pivot + shift,
                     [&] { drawStyle(canvas, card.moved(shift.x, shift.y), style + " shadow=3"); });
    }
  });
}

// drawFan writes the names `card` and `card-back` into its style strings, so a new name here has
// to be changed there as well.
const Style kFace("card", drawFace);
const Style kBack("card-back", drawBack);
const Style kBlankCard("card-blank", [](Canvas& canvas, Box box, const Options&) {
  canvas.onGrid(kGrid, box, [&] { drawStock(canvas); });
});
const Style kFan("fan", drawFan);

}  // namespace
}  // namespace cardhall::theme
