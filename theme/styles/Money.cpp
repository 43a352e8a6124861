// Casino chips and gold coins, alone, in stacks and in heaps.
#include "theme/paint/Style.h"

namespace cardhall::theme {
namespace {

// Paints chips and coins on a grid of about 100 units and lets the canvas fit that grid to the
// wanted box. The two face painters serve the single pieces as well as Piece, which presses a face
// flat, sets an edge beneath it and repeats this upwards for a stack. A heap is several such
// stacks, painted from the back to the front. The constants at the end tie each painter to the
// name of a style.
constexpr Box kDisc{0, 0, 100, 100};
constexpr Vec kCenter{50, 50};

// A sum above 2.4, an average of 0.8 per channel, counts as pale: ivory spots would hardly show
// there, so they turn blue.
Rgba spotColor(const Tone& tone) { return tone.base.r + tone.base.g + tone.base.b > 2.4 ? rgb(0x24489c) : kIvory.base; }

void drawChipFace(Canvas& canvas, const Tone& tone) {
  canvas.fill(circle(kCenter, 50), tone.edge);
  canvas.fill(circle(kCenter, 48.8),
              vertical(kDisc, tone.base.mixed(tone.light, 0.3), tone.base.mixed(tone.dark, 0.7)));
  Shape spots;
  Shape dashes;
  for (int angle = 0; angle < 360; angle += 45) {
    // Eight spots, one every 45 degrees. The inner arc runs backwards, so that closing the outline
    // gives a band and not a crossed shape. The dashes lie in the gaps, from 14 to 31 degrees
    // after each spot's middle.
    spots += Shape().arc(kCenter, 48.8, angle - 9, angle + 9).arc(kCenter, 38.5, angle + 10, angle - 10).close();
    dashes += Shape().arc(kCenter, 35.3, angle + 14, angle + 31);
  }
  canvas.fill(spots, vertical(kDisc, spotColor(tone), spotColor(tone).darker(0.14)));
  canvas.stroke(dashes, spotColor(tone).faded(0.8), 1.5);
  canvas.fill(circle(kCenter, 32.5), metal(kDisc.scaled(0.65), kGold));
  canvas.fill(circle(kCenter, 30.3), vertical(kDisc.scaled(0.6), kWhite, kIvory.dark));
  canvas.stroke(circle(kCenter, 47.6), vertical(kDisc, {{0, kWhite.faded(0.5)}, {0.5, kWhite.faded(0)}}), 1.6);
}

void drawCoinFace(Canvas& canvas, const Tone& tone, const std::string& caption) {
  const auto lit = [](Rgba from, Rgba middle, Rgba to) {
    return linear({20, 8}, {80, 92}, {{0, from}, {0.5, middle}, {1, to}});
  };
  canvas.fill(circle(kCenter, 50), tone.dark.mixed(tone.edge, 0.5));
  canvas.fill(circle(kCenter, 48), lit(tone.light.lighter(0.3), tone.base, tone.dark));
  canvas.fill(circle(kCenter, 39), lit(tone.dark.darker(0.1), tone.dark, tone.light));
  canvas.fill(circle(kCenter, 36), lit(tone.base.mixed(tone.light, 0.3), tone.base, tone.base.mixed(tone.dark, 0.7)));
  const Shape relief =
      caption.empty() ? suitShape("spade", kDisc.scaled(0.5).moved(0, -2)) : fitText(caption, kDisc.scaled(0.52)).shape;
  canvas.stroke(relief.moved({0.6, 1.4}), tone.dark.darker(0.12), 4);
  canvas.fill(relief, lit(kWhite, tone.light, tone.base));
}

// A chip or a coin lying on the table, with its top face in `top`.
struct Piece {
  bool isChip;
  Tone tone;

  double thickness(double width) const { return width * (isChip ? 0.12 : 0.13); }

  void draw(Canvas& canvas, Box top, int level) const {
    const double depth = thickness(top.w);
    // The outline of a short cylinder: the top ellipse, the same ellipse lowered by the depth, and
    // a rectangle that joins their widest lines.
    const Shape side = ellipse(top.moved(0, depth)) + ellipse(top) + rect({top.x, top.center().y, top.w, depth});
    // Stroked before the fill, so only the outer half of the line stays visible.
    canvas.stroke(side, tone.edge.mixed(tone.dark, 0.3), std::max(1.0, top.w / 40));
    canvas.fill(side, tone.base);
    canvas.clipped(side, [&] {
      const int pitch = isChip ? 45 : 12;
      // Starts up to one pitch early, so that a band cut off at the right end still shows its
      // rest: chip level 7 starts at 133 % 45 - 45 = -2, and its first band is clamped to 0 to 16
      // degrees. The level also turns each piece against the one below.
      for (int angle = level * 19 % pitch - pitch; angle < 180; angle += pitch) {
        // The cosine falls from 0 to 180 degrees, so the larger angle gives the left edge, and
        // bands grow narrower towards the sides as on a round edge.
        const double left = polar(top.w / 2, std::clamp(angle + pitch * 0.4, 0.0, 180.0)).x;
        const double right = polar(top.w / 2, std::max(angle, 0)).x;
        canvas.fill(rect({top.center().x + left, top.y, right - left, top.h + depth}),
                    isChip ? spotColor(tone) : tone.dark.darker(0.15).faded(0.4));
      }
    });
    canvas.fill(side, horizontal(top, {{0, tone.edge.faded(0.4)},
                                       {0.3, kWhite.faded(0.15)},
                                       {0.55, tone.edge.faded(0.1)},
                                       {1, tone.edge.faded(0.55)}}));
    // The face is painted round, in a square of the full width, and then pressed to the height of
    // the top.
    canvas.scaled({1, top.h / top.w}, top.center(), [&] {
      canvas.onGrid({kDisc.w, kDisc.h}, Box::around(top.center(), top.w, top.w),
                    [&] { isChip ? drawChipFace(canvas, tone) : drawCoinFace(canvas, tone, ""); });
    });
  }

  // `foot` is the middle of the lowest piece's underside.
  void drawStack(Canvas& canvas, Vec foot, double width, int count) const {
    canvas.fill(rect(Box::around(foot, width * 1.2, width * 0.66)),
                radial(Box::around(foot, width * 1.2, width * 0.66), {{0.7, kBlack.faded(0.5)}, {1, kBlack.faded(0)}}));
    for (int level = 0; level < count; ++level) {
      // The sway depends only on level, foot and width, so a picture comes out the same each time;
      // at width 100 it stays within 2.5 units. Pieces go from the bottom up, each covering the
      // one below.
      const Vec sway{std::sin(level * 2.4 + foot.x) * width * 0.025, -thickness(width) * (level + 1)};
      draw(canvas, Box::around(foot + sway, width, width * 0.5), level);
    }
  }
};

void drawChip(Canvas& canvas, Box box, const Options& options) {
  const Tone tone = options.tone("color", "red");
  canvas.onGrid({106, 106}, box, [&] {
    canvas.shadow(circle({53, 54}, 50), {kBlack.faded(0.55), box.shortSide() * 0.025});
    canvas.fill(circle({53, 54.5}, 50), tone.edge.mixed(tone.dark, 0.4));
    canvas.onGrid({100, 100}, {3, 1.5, 100, 100}, [&] {
      drawChipFace(canvas, tone);
      const std::string value = options.caption();
      canvas.fill(value.empty() ? suitShape("spade", kDisc.scaled(0.38))
                                : fitText(value, kDisc.scaled(0.53), {.size = 36, .squeeze = 0.7}).shape,
                  tone.dark.mixed(tone.edge, tone.dark.g > 0.4 ? 0.7 : 0.25));
    });
  });
}

void drawCoin(Canvas& canvas, Box box, const Options& options) {
  const Tone tone = options.tone("color", "gold");
  canvas.onGrid({100, 104}, box.inset(0.5), [&] {
    canvas.fill(circle({50, 54}, 50), tone.dark.mixed(tone.edge, 0.6));
    drawCoinFace(canvas, tone, options.caption());
  });
}

void drawStack(Canvas& canvas, Box box, const Options& options) {
  const bool isChip = options.choice("of", {"coins", "chips"}) == "chips";
  const Piece piece{isChip, options.tone("color", isChip ? "red" : "gold")};
  const int count = static_cast<int>(options.number("count", 5));
  const double height = piece.thickness(100) * count;
  // Five chips of 12 units give a height of 60 and a grid of 120 by 120. With the foot at 87 the
  // shadow ends exactly at 120 and the top face begins at 2.
  canvas.onGrid({120, height + 60}, box, [&] { piece.drawStack(canvas, {60, height + 27}, 100, count); });
}

void drawHeap(Canvas& canvas, Box box, const Options& options) {
  struct Column {
    Vec foot;
    int count;
    const char* chipColor;
  };
  // In the order in which a growing heap gains them.
  constexpr Column kColumns[]{{{0, 0}, 7, "red"},         {{68, 36}, 4, "blue"},    {{-52, 46}, 2, "green"},
                              {{-92, -12}, 6, "ink"},     {{98, -22}, 9, "purple"}, {{20, 78}, 1, "orange"},
                              {{-40, -48}, 11, "orange"}, {{150, 46}, 2, "red"},    {{-146, 44}, 3, "blue"}};
  const bool isChip = options.choice("of", {"coins", "chips"}) == "chips";
  // Cut in growing order first and sorted only then, so a larger count adds columns and keeps the
  // earlier ones. The sort puts the farther columns, with the smaller y, first, as the nearer ones
  // must paint over them.
  std::vector<Column> columns(kColumns, kColumns + std::clamp<int>(options.number("count", 3), 1, std::size(kColumns)));
  std::ranges::sort(columns, {}, [](const Column& column) { return column.foot.y; });

  Shape all;
  // Each diagonal spans the room of one column: 60 to either side, 33 below the foot for the
  // shadow, and 27 plus 13 per piece above it. A lone column of 7 takes 120 by 151.
  for (const Column& c : columns) all += line(c.foot + Vec{-60, -27 - 13.0 * c.count}, c.foot + Vec{60, 33});
  const Box extent = all.bounds();
  canvas.onGrid({extent.w, extent.h}, box, [&] {
    for (const Column& c : columns) {
      Piece{isChip, isChip ? parseTone(c.chipColor) : kGold}.drawStack(canvas, c.foot - extent.at(0, 0), 100, c.count);
    }
  });
}

const Style kChip("chip", drawChip);
const Style kCoin("coin", drawCoin);
const Style kStack("stack", drawStack);
const Style kHeap("heap", drawHeap);

}  // namespace
}  // namespace cardhall::theme
