/*
 * Keeps a table of icons as path strings on a common grid and paints them at any size. A name is
 * looked up, its strings become shapes, and the canvas maps the grid into the box, so strokes grow
 * along with the outlines. Plain icons take a stroke and a fill in one shared gradient; outlined
 * ones lay a darker, wider copy beneath first. Suits come from the same table but are handed back
 * as shapes for the caller to paint.
 */
#include "theme/paint/Icons.h"

#include <map>

#include "theme/tool/Error.h"

namespace cardhall::theme {
namespace {

// Paths on a grid of 24 by 24.
struct Icon {
  // Stroked with round ends, which reach half the weight beyond the path. The line of "minus" runs
  // from 4 to 20 with weight 4 and so covers 2 to 22, still inside the grid.
  const char* lines = "";
  // Filled without a stroke of its own. Where an icon repeats the same path in its lines, as
  // "play" and "star" do, the stroke rounds the corners and enlarges the figure by half the
  // weight: 1.3 units for "play".
  const char* solid = "";
  const char* holes = "";  // Cut out of `solid`.
  // Stroke width in grid units, so its size in pixels depends on the box: 2.6 becomes 5.2 in a box
  // of 48 by 48. It has no effect on an icon without lines.
  double weight = 2.6;
};

const Icon& findIcon(const std::string& name) {
  // Built on the first call and kept until the program ends, so references into it stay valid.
  // Fields that an entry omits keep the defaults above, and those it names must follow the order
  // of their declaration. Unused paths have to be empty strings rather than null, because
  // paintIcon() looks at the first character of the holes.
  static const std::map<std::string, Icon> kIcons{
      {"back", {.lines = "M20 12H5M11 5 4 12 11 19", .weight = 3.4}},
      {"next", {.lines = "M4 12H19M13 5 20 12 13 19", .weight = 3.4}},
      {"left", {.lines = "M15 4 7 12 15 20", .weight = 3.8}},
      {"right", {.lines = "M9 4 17 12 9 20", .weight = 3.8}},
      {"up", {.lines = "M4 15 12 7 20 15", .weight = 3.8}},
      {"down", {.lines = "M4 9 12 17 20 9", .weight = 3.8}},
      {"arrow", {.solid = "M8 2H16V11H22L12 22 2 11H8Z"}},
      {"play", {.lines = "M7 4 20 12 7 20Z", .solid = "M7 4 20 12 7 20Z"}},
      {"close", {.lines = "M5.5 5.5 18.5 18.5M18.5 5.5 5.5 18.5", .weight = 3.8}},
      {"plus", {.lines = "M12 4V20M4 12H20", .weight = 4}},
      {"minus", {.lines = "M4 12H20", .weight = 4}},
      {"check", {.lines = "M4 13 9.5 18.5 20 6", .weight = 3.8}},
      {"menu", {.lines = "M4 5.5H20M4 12H20M4 18.5H20", .weight = 3.2}},
      {"list", {.lines = "M9.5 6H21M9.5 12H21M9.5 18H21", .solid = "O4 6 2O4 12 2O4 18 2"}},
      {"sort", {.lines = "M7 20V4M3 8 7 4 11 8M17 4V20M13 16 17 20 21 16"}},
      {"swap", {.lines = "M4 7H20M16 3 20 7 16 11M20 17H4M8 13 4 17 8 21"}},
      {"refresh", {.lines = "A12 12 8 30 315", .solid = "M22 2.5V11H13.5Z", .weight = 3}},
      {"history",
       {.lines = "A12.5 12 8.8 140 -150M12.5 7.5V12.5L16 14.5", .solid = "M1.5 3.5V10.5H8.5Z", .weight = 2.4}},
      {"clock", {.lines = "O12 12 9.3M12 6.5V12L16 14.5", .weight = 2.4}},
      {"help", {.lines = "M7.3 8C7.3 2 16.8 2 16.8 8C16.8 11.5 12 11.2 12 15", .solid = "O12 20.3 2.1", .weight = 3.4}},
      {"info", {.lines = "M9.5 10.5H12.3V20M9 20.3H15.5", .solid = "O12 4.3 2.4", .weight = 3.2}},
      {"search", {.lines = "O10 10 6.5M15 15 21 21", .weight = 3}},
      {"logout", {.lines = "M11 3.5H4V20.5H11M10 12H21M16.5 7.5 21 12 16.5 16.5"}},
      {"power", {.lines = "A12 13 8 -50 230M12 2.5V12", .weight = 3}},
      {"chat",
       {.solid = "M6 3H18Q22.5 3 22.5 7.5V13Q22.5 17.5 18 17.5H11.5L5.5 22V17.5Q1.5 17.2 1.5 13V7.5Q1.5 3 6 3Z",
        .holes = "O7 10.3 1.6O12 10.3 1.6O17 10.3 1.6"}},
      {"mail", {.solid = "R1.5 4.5 21 15.5 2.4", .holes = "M3.5 6.6 12 12.4 20.5 6.6V9L12 14.8 3.5 9Z"}},
      {"send", {.solid = "M2.5 3 23 12 2.5 21 4.6 13.4 15 12 4.6 10.6Z"}},
      {"gift",
       {.lines = "M12 7C10 0.5 4.5 2 6.5 5.5Q7.5 7 12 7C14 0.5 19.5 2 17.5 5.5Q16.5 7 12 7",
        .solid = "R2 7.5 9 4.6 1R13 7.5 9 4.6 1R3.5 13.4 7.5 8.6 1R13 13.4 7.5 8.6 1",
        .weight = 1.8}},
      {"phone",
       {.solid = "M5 2.5Q7 1.5 8 3.3L10 7Q10.6 8.3 9.5 9.2L8.2 10.3Q10 14 13.7 15.8L14.8 14.5Q15.7 13.4 17 14L20.7 16"
                 "Q22.5 17 21.5 19C19.5 23.5 13 22 7.5 16.5C2 11 0.5 4.5 5 2.5Z"}},
      {"mobile", {.solid = "R5.5 1.5 13 21 2.6", .holes = "R7.4 4.2 9.2 13 0.6O12 19.8 1.2"}},
      {"edit",
       {.solid = "M2.5 21.5 3.7 15.9 13.9 5.7 18.3 10.1 8.1 20.3ZM15.1 4.5 17 2.6Q18 1.8 19 2.6L21.4 5"
                 "Q22.2 6 21.4 7L19.5 8.9Z"}},
      {"backspace",
       {.solid = "M8 4.5H20.5Q23 4.5 23 7V17Q23 19.5 20.5 19.5H8L1 12Z",
        .holes =
            "M11.4 7.6 14.4 10.5 17.4 7.6 18.8 9 15.9 12 18.8 15 17.4 16.4 14.4 13.5 11.4 16.4 10 15 12.9 12 10 9Z"}},
      {"trash",
       {.lines = "M4 6H20M9.5 3H14.5",
        .solid = "M5.3 8.7H18.7L17.5 22H6.5Z",
        .holes = "R9 11 1.8 8.5 0.9R13.2 11 1.8 8.5 0.9"}},
      {"trophy",
       {.lines = "M6 5H2.5Q2.5 11.5 8 12M18 5H21.5Q21.5 11.5 16 12",
        .solid =
            "M6 2.3H18V9Q18 14.2 13.5 15.2V18.5H16Q17.5 18.5 17.5 20V22H6.5V20Q6.5 18.5 8 18.5H10.5V15.2Q6 14.2 6 9Z",
        .weight = 1.8}},
      {"crown",
       {.solid = "M2.6 8 8 12 12 5 16 12 21.4 8 19.4 17.5H4.6ZR4.4 18.7 15.2 2.6 1O2.6 7 1.7O12 4 1.8O21.4 7 1.7"}},
      {"rank", {.solid = "R2 10 5.8 11.5 1R9.1 3 5.8 18.5 1R16.2 13.5 5.8 8 1"}},
      {"home", {.solid = "M12 2 23 12H19.7V21.5H14.5V15H9.5V21.5H4.3V12H1Z"}},
      {"lock",
       {.lines = "M7.7 10.5A12 7 4.3 180 360V10.5",
        .solid = "R4 10 16 12 2.4",
        .holes = "R10.7 13.3 2.6 5.4 1.3",
        .weight = 2.4}},
      {"bell",
       {.solid = "M12 3.4C16 3.4 18.2 6.3 18.2 10C18.2 15 19.5 16 21 17.3V18.5H3V17.3C4.5 16 5.8 15 5.8 10"
                 "C5.8 6.3 8 3.4 12 3.4ZO12 3 1.6A12 19.7 2.8 0 180Z"}},
      {"smile", {.solid = "O12 12 10.5", .holes = "O8.3 9.2 1.7O15.7 9.2 1.7A12 13.3 5.6 0 180Z"}},
      {"star",
       {.lines = "M12 2.6 14.8 8.9 21.6 9.6 16.5 14.2 18 21 12 17.5 6 21 7.5 14.2 2.4 9.6 9.2 8.9Z",
        .solid = "M12 2.6 14.8 8.9 21.6 9.6 16.5 14.2 18 21 12 17.5 6 21 7.5 14.2 2.4 9.6 9.2 8.9Z",
        .weight = 1.4}},
      {"cart",
       {.lines = "M1.8 3.5H5L8.2 16H19", .solid = "M5.5 6H22.5L20 13.6H7.5ZO9.3 20.2 2O18 20.2 2", .weight = 2.2}},
      {"user", {.solid = "O12 7 4.8M3 21.5C3 11 21 11 21 21.5Z"}},
      {"users",
       {.solid = "O9 8 4M1 20.5C1 11 17 11 17 20.5ZO17.5 8.7 3M16 13.5Q23 12.7 23 20.5H18.6Q18.6 16 16 13.5Z"}},
      {"eye", {.solid = "M1 12C6 2.5 18 2.5 23 12C18 21.5 6 21.5 1 12Z", .holes = "O12 12 4.8O12 12 2.6"}},
      {"like",
       {.solid = "R2 10 4.3 11.5 1M7.8 10.3Q11 7.5 11.7 2.3C15.5 2 15.5 6 14.4 9.3H20Q22.7 9.5 22.2 12.3"
                 "L20.6 19.3Q20 21.5 17.8 21.5H7.8Z"}},
      {"wallet", {.solid = "R1.5 4.5 21 15 2.4", .holes = "R1.5 8 21 3 0R4.5 14.5 6 2 0.6"}},
      {"news", {.solid = "R3 2.5 18 19 2.2", .holes = "R6 6 12 4 0.5R6 12.3 12 1.7 0.5R6 16.2 8 1.7 0.5"}},
      {"speaker",
       {.lines = "A12 12 5 -40 40M18.5 5.5A12 12 9.3 -45 45",
        .solid = "M2 8.5H6.5L12.5 3.5V20.5L6.5 15.5H2Z",
        .weight = 2}},
      {"keyboard",
       {.solid = "R1 5 22 14 2.4",
        .holes = "O5 9 1.1O9.7 9 1.1O14.3 9 1.1O19 9 1.1O5 12.3 1.1O9.7 12.3 1.1O14.3 12.3 1.1O19 12.3 1.1R7 15 10 1.7 "
                 "0.8"}},
      {"gear",
       {.lines = "O12 12 5.6M12 3V5M12 19V21M3 12H5M19 12H21M5.6 5.6 7 7M17 17 18.4 18.4M5.6 18.4 7 17M17 7 18.4 5.6",
        .weight = 3.8}},
      {"bolt", {.solid = "M14.5 1 4 14H11L9.5 23 20 10H13Z"}},
      {"dice",
       {.solid = "R2.5 2.5 19 19 4", .holes = "O7.5 7.5 1.8O16.5 7.5 1.8O12 12 1.8O7.5 16.5 1.8O16.5 16.5 1.8"}},
      {"cards",
       {.solid = "R9.5 2.5 13 18 2M8 4.8V19Q8 21 9.5 21.8L7.5 22.3Q5.8 22.6 5.3 21L1.6 8Q1.2 6.4 2.8 6Z",
        .holes = "M16 7 19.3 11.5 16 16 12.7 11.5Z"}},
      {"spade",
       {.solid = "M12 1C14.5 5.5 22 9 22 14.2C22 19.3 15.6 20.4 13 16.7Q13.3 21 16 23H8Q10.7 21 11 16.7"
                 "C8.4 20.4 2 19.3 2 14.2C2 9 9.5 5.5 12 1Z"}},
      {"club", {.solid = "O12 6.2 5.1O6.3 14 5.1O17.7 14 5.1O12 12.5 3M13 14Q13 20.8 16 23H8Q11 20.8 11 14Z"}},
      {"diamond", {.solid = "M12 1Q16 7.2 21 12Q16 16.8 12 23Q8 16.8 3 12Q8 7.2 12 1Z"}},
      {"heart",
       {.solid = "M12 22.3C9.5 17.5 1.5 13.5 1.5 7.7C1.5 1.2 10 0.2 12 6.2C14 0.2 22.5 1.2 22.5 7.7"
                 "C22.5 13.5 14.5 17.5 12 22.3Z"}},
  };
  const auto found = kIcons.find(name);
  // fail() throws, so the end iterator is never dereferenced. Looking up with find() also keeps an
  // unknown name from adding an entry.
  if (found == kIcons.end()) fail("unknown icon '{}'", name);
  return found->second;
}

// Serves both as the size of the grid and as the extent of the gradients. Shading therefore runs
// over all 24 units and not over the icon's own height: "minus", from 10 to 14, shows just the
// middle of it, about 42 to 58 percent of the way down.
constexpr Box kGrid{0, 0, 24, 24};

// Expects the canvas to be on the icon grid already, since paths, weight and paint are all in its
// units. One paint for both passes lets the shading run on unbroken from lines to solid.
void paintIcon(Canvas& canvas, const Icon& icon, const Paint& paint) {
  canvas.stroke(path(icon.lines), paint, icon.weight);
  // Holes cut the solid alone, so a line that crosses one remains visible. Subtracting only where
  // there are holes matters for icons such as "club", whose pieces overlap: trace() fills a shape
  // with holes by the even-odd rule, which would blank the overlaps.
  canvas.fill(*icon.holes ? path(icon.solid) - path(icon.holes) : path(icon.solid), paint);
}

}  // namespace

void drawIcon(Canvas& canvas, const std::string& name, Box box, Rgba top, Rgba bottom) {
  // A box that is not square gets the icon in its middle, undistorted, and the gradient is placed
  // on the grid along with it.
  canvas.onGrid({kGrid.w, kGrid.h}, box, [&] { paintIcon(canvas, findIcon(name), vertical(kGrid, top, bottom)); });
}

// Works from the bottom up: the edge colour in two positions, then the solid filled with it, then
// the shaded icon on top. Any other order would cover the shading or the outline.
void drawOutlinedIcon(Canvas& canvas, const std::string& name, Box box, const Tone& tone) {
  // Added to the full stroke width, so half of it, 1.1 grid units, shows on either side.
  constexpr double kOutline = 2.2;
  // Looked up before the canvas state is touched; the drawing below may hold on to the reference
  // because the table never goes away.
  const Icon& icon = findIcon(name);
  // The outline and its drop extend beyond the icon, so the icon is made smaller to give them
  // room. A box of 100 leaves 92 for the grid, a margin of 4 pixels on each side, while the
  // outline is 1.1 * 92 / 24, about 4.2 pixels, wide.
  canvas.onGrid({kGrid.w, kGrid.h}, box.scaled(0.92), [&] {
    // The lowered copy comes first and peeks out below the one in place, which makes the outline
    // thicker at the bottom.
    for (const double drop : {0.8, 0.0}) {
      // A line of the default weight 2.6 gets an edge 4.8 wide, of which the shaded line later
      // covers the middle.
      canvas.stroke(path(icon.lines).moved({0, drop}), tone.edge, icon.weight + kOutline);
      canvas.stroke(path(icon.solid).moved({0, drop}), tone.edge, kOutline);
    }
    // Shows through the holes of the shaded icon, which would otherwise let the background in.
    canvas.fill(path(icon.solid), tone.edge);
    paintIcon(canvas, icon,
              vertical(kGrid, {{0.1, tone.light}, {0.6, tone.base}, {1, tone.base.mixed(tone.dark, 0.7)}}));
  });
}

// Takes the solid path alone, which is all that the four suits have; lines and holes of another
// icon would be missing. An unknown name throws, as in findIcon().
Shape suitShape(const std::string& suit, Box box) { return path(findIcon(suit).solid).fitted(box); }

}  // namespace cardhall::theme
