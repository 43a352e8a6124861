// The portraits of the jack, the queen and the king, on a grid of 100 by 120.
#include "theme/paint/Style.h"

namespace cardhall::theme {
namespace {

// The axis is 4 units right of the middle of the grid. The robe, 45 units to each side, then spans
// 9 to 99.
constexpr double kAxis = 54;
constexpr Rgba kLine = rgb(0x3a1d14);
constexpr Tone kSkin{rgb(0xffeedd), rgb(0xfbd7b5), rgb(0xeab48c), kLine};
constexpr Tone kGreyHair{rgb(0xffffff), rgb(0xe4e4ea), rgb(0xb0b2c0), kLine};
constexpr Tone kDarkHair{rgb(0x6b3c28), rgb(0x432217), rgb(0x26120d), kLine};
constexpr Tone kFairHair{rgb(0xe8a850), rgb(0xc47a2c), rgb(0x8e4e18), kLine};

// Paths are written about x = 0, so that one half of a figure gives the other.
class Portrait {
 public:
  // The canvas is kept by reference and must outlive the portrait. The tones are copied.
  Portrait(Canvas& canvas, const Tone& robe, const Tone& accent) : canvas_(canvas), robe_(robe), accent_(accent) {}

  // The three figures are painted from back to front, so the order of calls decides what hides
  // what. Here the mantle covers the robe, the beard covers the chin and the crown covers the top
  // of the head.
  void king() {
    pair("M0 30H17C23 40 20 50 25 58C29 68 20 74 12 70H0Z", kGreyHair);
    robe();
    pair("M8 70C20 68 30 72 36 78C26 88 20 102 17 122H5C5 100 6 84 8 70Z", kIvory);
    // Each spot is written for the right half, and both() adds its twin on the left.
    for (const char* spot : {"M24 77 25.5 82H22.5Z", "M16 88 17.5 93H14.5Z", "M12 104 13.5 109H10.5Z"}) {
      canvas_.fill(both(spot), kLine);
    }
    face();
    part("M-16 50C-14 58 -9 58 0 57C9 58 14 58 16 50C20 68 10 82 0 90C-10 82 -20 68 -16 50Z", kGreyHair);
    canvas_.stroke(both("M5 70Q5 77 2.5 82M10 66Q10 72 8 76"), kGreyHair.dark, 0.8);
    // face() draws no mouth, so each figure adds its own after it. The king's comes after the
    // beard, which would hide it, and before the moustache, which overlaps its upper edge.
    canvas_.fill(one("M-4 63Q0 68 4 63Z"), kRed.dark);
    pair("M0 57.5C5 55 9 60 14 59C11 66 3 64 0 61Z", kGreyHair);
    part("M-16 28C-20 6 20 6 16 28Z", robe_);
    part("M-18 33 -24 11 -11 21 0 5 11 21 24 11 18 33Z", kGold);
    part("R-19 28 38 7 2.5", kGold);
    pair("O24 10 2.6", kGold);
    part("O0 4 3", kGold);
    part("M0 15 3.6 20.5 0 26 -3.6 20.5Z", accent_);
    canvas_.fill(both("O0 31.5 1.8O11 31.5 1.8"), robe_.base);
  }

  void queen() {
    // The long hair goes first, so that it falls behind the robe and neck. A second piece after
    // face() frames the forehead.
    pair("M0 24C16 22 24 34 23 48C22 60 31 66 29 78C27 88 16 90 8 84H0Z", hair());
    robe();
    // The neck is drawn before face(), so that the chin lies over it.
    part("M-6 60V72C-9 76 -15 77 -20 78C-16 98 16 98 20 78C15 77 9 76 6 72V60Z", kSkin);
    part("M-20 78C-16 98 16 98 20 78L25 79C22 105 -22 105 -25 79Z", kGold);
    canvas_.stroke(one("M-8 74Q0 85 8 74"), kGold.dark, 1.3);
    part("M0 79 3 83.5 0 88 -3 83.5Z", accent_);
    face();
    canvas_.fill(both("O9.5 55 3"), kRed.light.faded(0.35));
    canvas_.stroke(both("M10.5 46.5 12.6 45"), kLine, 1);
    canvas_.fill(one("M-4.6 60.5Q-2 58.2 0 59.6Q2 58.2 4.6 60.5Q0 66 -4.6 60.5Z"), kRed.base);
    pair("M0 27C12 25 20 34 18 52C15 42 6 40 0 32Z", hair());
    pair("O16.5 58 2.2", kGold);
    part("M-15 29 -20 13 -10 20 -8 11 -4 17 0 7 4 17 8 11 10 20 20 13 15 29Q0 24 -15 29Z", kGold);
    pair("O20 12 2.2", kIvory);
    part("O0 6 2.5", kIvory);
    part("O0 21.5 2.6", robe_);
  }

  void jack() {
    pair("M0 30H17C22 40 20 50 23 58C24 66 16 68 11 65H0Z", hair());
    robe();
    part("R-6 60 12 18 0", kSkin);
    pair("M0 80 7 70 22 76 14 92Z", kIvory);
    part("O0 83 3.2", kGold);
    face();
    canvas_.stroke(one("M-4.5 60.5Q0 64 4.5 60.5"), kRed.dark, 1.3);
    part("M-17 46C-20 28 20 28 17 46C14 42 12 39 11 36C4 41 -6 41 -13 38Z", hair());
    // The feather comes before the cap, which then covers its foot.
    part("M8 26C8 10 20 2 35 2C33 8 31 10 27 12L31 13C27 20 20 25 8 26Z", kIvory);
    canvas_.stroke(one("M10 25Q18 11 30 5"), kIvory.dark.darker(0.2), 0.8);
    part("M-18 33C-32 26 -20 12 0 14C16 14 27 24 18 32Z", robe_);
    part("M-19 31Q0 24 19 29L18 35Q0 30 -18 37Z", kGold);
    part("O11 29.5 3.4", accent_);
  }

 private:
  // The commands follow SVG path syntax, with two additions: O takes three numbers and R takes
  // five.
  static Shape one(const char* commands) { return path(commands).moved({kAxis, 0}); }
  // The half is already moved to the axis when it is mirrored, so the mirror line is kAxis and not
  // 0. Halves that start and end at x = 0 meet there without a gap.
  static Shape both(const char* commands) { return one(commands) + one(commands).mirrored(kAxis); }

  // Red robes go with fair hair and others with dark. drawCourt picks the accent by the same
  // comparison, so the two should change together. Equal red and blue counts as not red.
  const Tone& hair() const { return robe_.base.r > robe_.base.b ? kFairHair : kDarkHair; }

  void paint(const Shape& shape, const Tone& tone) {
    // The stroke goes first and the fill covers its inner half, leaving a line of 0.85 units
    // outside. The fill also hides the seam where two mirrored halves meet.
    canvas_.stroke(shape, kLine, 1.7);
    canvas_.fill(shape, shaded(shape.bounds(), tone));
  }
  void part(const char* commands, const Tone& tone) { paint(one(commands), tone); }
  void pair(const char* commands, const Tone& tone) { paint(both(commands), tone); }

  void robe() {
    // The hem lies at 124, below the grid's 120, so its outline is cut off by the clip in
    // drawCourt.
    part("M-45 124C-45 92 -38 78 -10 72H10C38 78 45 92 45 124Z", robe_);
    canvas_.stroke(both("M34 86Q28 100 28 122"), kGold.base, 2.4);
    canvas_.fill(both("M37 99 39.5 103 37 107 34.5 103ZM37 110 39.5 114 37 118 34.5 114Z"), kGold.light);
    part("M-13 76H13L10 124H-10Z", accent_);
    canvas_.fill(one("O0 97 1.9O0 106 1.9O0 115 1.9"), kGold.base);
  }

  void face() {
    part("M-15.5 34C-15.5 24 15.5 24 15.5 34V48C15.5 60 7 69 0 69C-7 69 -15.5 60 -15.5 48Z", kSkin);
    // The eye is built up in layers: the white, the pupil, then the lid line across the pupil's
    // top.
    canvas_.fill(both("M3.4 47.6Q7 43.6 10.8 47.2Q7 50.4 3.4 47.6Z"), kWhite);
    canvas_.fill(both("O6.9 47.2 1.9"), kLine);
    canvas_.stroke(both("M3.4 47.4Q7 43.6 10.8 47M3.6 42.2Q7.5 40 11.5 42"), kLine, 1);
    canvas_.stroke(one("M-2.2 55.3Q0 56.8 2.2 55.3"), kSkin.dark.darker(0.3), 1);
  }

  Canvas& canvas_;
  Tone robe_;
  Tone accent_;
};

void drawCourt(Canvas& canvas, Box box, const Options& options) {
  const std::string rank = options.choice("caption", {"K", "Q", "J"});
  const Tone robe = options.tone("color", "red");
  // The accent has to stand out from the robe: navy on a red one, red on the others.
  Portrait portrait(canvas, robe, robe.base.r > robe.base.b ? parseTone("navy") : kRed);
  canvas.onGrid({100, 120}, box, [&] {
    // The figures overshoot the grid at the foot, so they are cut to it here. This also holds when
    // the style is drawn by itself and not on a card.
    canvas.clipped(rect({0, 0, 100, 120}), [&] {
      if (rank == "K") portrait.king();
      if (rank == "Q") portrait.queen();
      if (rank == "J") portrait.jack();
    });
  });
}

const Style kCourt("court", drawCourt);

}  // namespace
}  // namespace cardhall::theme
