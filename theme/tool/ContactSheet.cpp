/*
 * Selects pictures by a regular expression, lays them out in rows, renders them and composes one
 * image. The cells pass through these steps: select sets their pictures, arrange their boxes, and
 * the drawing reads both. They point into the caller's vector, which must stay alive and unchanged
 * meanwhile.
 */
#include "theme/tool/ContactSheet.h"

#include <regex.h>

#include "theme/paint/Text.h"
#include "theme/tool/Error.h"
#include "theme/tool/Parallel.h"

namespace cardhall::theme {
namespace {

constexpr double kWidthAlone = 1300;  // A backdrop fits at its true size.
constexpr double kWidthBeside = 800;
constexpr double kGap = 10;
constexpr double kLabelHeight = 16;
constexpr double kNarrowestCell = 70;

struct Cell {
  const Picture* picture;
  Box box;
  Box label;
};

std::vector<Cell> select(const std::vector<Picture>& pictures, const std::string& pattern) {
  regex_t expression;
  if (regcomp(&expression, pattern.c_str(), REG_EXTENDED | REG_NOSUB)) fail("'{}' is no regular expression", pattern);
  const auto matches = [&](const std::string& text) { return regexec(&expression, text.c_str(), 0, nullptr, 0) == 0; };
  std::vector<Cell> cells;
  for (const Picture& picture : pictures) {
    // The pattern may match anywhere in a name unless it has anchors. The first layer is read
    // without a test, so a picture needs at least one.
    if (std::ranges::any_of(picture.names, matches) || matches(picture.layers[0].place)) cells.push_back({&picture});
  }
  // Freed before the check, since fail throws and would skip it.
  regfree(&expression);
  if (cells.empty()) fail("no picture matches '{}'", pattern);
  return cells;
}

// Places the cells in rows and answers the height they take.
double arrange(std::vector<Cell>& cells, double groundWidth, double zoom) {
  Vec pen{kGap, kGap};
  double bottom = 0;
  for (Cell& cell : cells) {
    // A picture too wide for a row shrinks to fit: on a ground of 1300 it gets at most 1280.
    const double scale = std::min(zoom, (groundWidth - 2 * kGap) / cell.picture->width);
    const Vec size{std::ceil(cell.picture->width * scale), std::ceil(cell.picture->height * scale)};
    const double width = std::max(size.x, kNarrowestCell);
    // bottom already includes the gap below the lowest label so far, so the new row starts right
    // there.
    if (pen.x + width + kGap > groundWidth) pen = {kGap, bottom};
    cell.box = {pen.x, pen.y, size.x, size.y};
    cell.label = {pen.x, cell.box.bottom() + 2, width, kLabelHeight};
    pen.x += width + kGap;
    bottom = std::max(bottom, cell.label.bottom() + kGap);
  }
  return bottom;
}

}  // namespace

Image drawContactSheet(const std::vector<Picture>& pictures, const std::string& pattern,
                       const std::vector<std::string>& grounds, double zoom) {
  std::vector<Cell> cells = select(pictures, pattern);
  const double groundWidth = grounds.size() == 1 ? kWidthAlone : kWidthBeside;
  const double height = arrange(cells, groundWidth, zoom);
  // Sized beforehand, so that each task writes only its own element and the vector does not grow
  // meanwhile. One rendering serves every ground.
  std::vector<Image> images(cells.size());
  inParallel(cells.size(), [&](std::size_t i) { images[i] = render(*cells[i].picture); });

  Image sheet(static_cast<int>(groundWidth * grounds.size()), static_cast<int>(height));
  for (std::size_t ground = 0; ground < grounds.size(); ++ground) {
    const double left = groundWidth * ground;
    Canvas canvas(sheet);
    canvas.fill(rect({left, 0, groundWidth, height}), parseColor(grounds[ground]));
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const std::string& name = cells[i].picture->names[0];
      // Without a slash rfind gives npos, and adding 1 wraps round to 0, so the whole name stays.
      const std::string label = name.substr(name.rfind('/') + 1);
      canvas.image(images[i], cells[i].box.moved(left, 0));
      canvas.fill(fitText(label, cells[i].label.moved(left, 0), {"regular", 12, 0}).shape, kWhite.faded(0.8));
    }
  }
  return sheet;
}

}  // namespace cardhall::theme
