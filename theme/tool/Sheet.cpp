/*
 * Arranges pictures on a texture of limited size and writes the result as a property list. Packing
 * is tried at a series of widths, each from scratch, and the cheapest layout wins. A layout keeps
 * pointers to the pictures, so these must outlive it. Nothing is drawn here; the frames merely say
 * where each picture goes.
 */
#include "theme/tool/Sheet.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include <pugixml.hpp>

#include "theme/tool/Error.h"

namespace cardhall::theme {
namespace {

constexpr int kWidthStep = 64;

// Drops each picture where the skyline of those before it is lowest.
std::optional<Sheet> packWithin(const std::vector<const Picture*>& pictures, int width) {
  Sheet sheet;
  // For each column, the height that is already taken.
  std::vector<int> skyline(width);
  for (const Picture* picture : pictures) {
    // The border is part of the room a picture claims, so borders of neighbours do not overlap.
    const int w = picture->width + 2 * kFrameBorder;
    const int h = picture->height + 2 * kFrameBorder;
    int left = 0;
    int top = kLargestSheetSide;
    for (int x = 0; x + w <= width; ++x) {
      // A column no lower than the best top cannot improve on it. One as high as its left
      // neighbour cannot either: starting a step further left rests at the same height or lower.
      if (skyline[x] >= top || (x > 0 && skyline[x] == skyline[x - 1])) continue;
      const int rest = *std::max_element(skyline.begin() + x, skyline.begin() + x + w);
      // Being strict, this keeps the leftmost of equally low places.
      if (rest < top) std::tie(left, top) = std::pair(x, rest);
    }
    // Also catches a picture wider than the sheet: the loop then never runs and top still has its
    // starting value.
    if (top + h > kLargestSheetSide) return std::nullopt;
    std::fill_n(skyline.begin() + left, w, top + h);
    // Frames point at the picture itself, inside its border.
    sheet.frames.push_back({picture, left + kFrameBorder, top + kFrameBorder});
    sheet.width = std::max(sheet.width, left + w);
    sheet.height = std::max(sheet.height, top + h);
  }
  return sheet;
}

// The area, with a small penalty for being far from square.
int cost(const Sheet& sheet) {
  // For 1024x512 this is 524288 + 512 * 512 / 50 = 529530. Sides of up to 4096 stay well within an
  // int.
  const int excess = sheet.width - sheet.height;
  return sheet.width * sheet.height + excess * excess / 50;
}

// A property list keeps a key and its value as neighbouring elements; the value is returned to be
// filled in.
pugi::xml_node addEntry(pugi::xml_node dictionary, const std::string& key, const char* type) {
  dictionary.append_child("key").text() = key.c_str();
  return dictionary.append_child(type);
}

void addString(pugi::xml_node dictionary, const std::string& key, const std::string& value) {
  addEntry(dictionary, key, "string").text() = value.c_str();
}

std::string braced(int first, int second) { return fmt::format("{{{},{}}}", first, second); }

}  // namespace

Sheet packSheet(std::vector<const Picture*> pictures) {
  // Tallest first, then widest. Pictures of equal size keep their order, so the same tables always
  // give the same layout.
  std::ranges::stable_sort(pictures, std::greater(), [](const Picture* p) { return std::pair(p->height, p->width); });
  std::optional<Sheet> best;
  // The width is only a limit: the sheet records the extent really used. Without pictures the
  // first try succeeds with an empty 1x1 sheet.
  for (int width = kWidthStep; width <= kLargestSheetSide; width += kWidthStep) {
    auto sheet = packWithin(pictures, width);
    if (sheet && (!best || cost(*sheet) < cost(*best))) best = std::move(sheet);
  }
  if (!best) fail("the pictures do not fit into {0}x{0}", kLargestSheetSide);
  return *best;
}

std::string propertyList(const Sheet& sheet, const std::string& textureFile) {
  pugi::xml_document document;
  pugi::xml_node list = document.append_child("plist");
  list.append_attribute("version") = "1.0";
  const pugi::xml_node root = list.append_child("dict");

  const pugi::xml_node frames = addEntry(root, "frames", "dict");
  for (const Frame& frame : sheet.frames) {
    const std::string size = braced(frame.picture->width, frame.picture->height);
    // An alias gets an entry of its own for the same rectangle, so it takes no room on the
    // texture.
    for (const std::string& name : frame.picture->names) {
      const pugi::xml_node entry = addEntry(frames, name, "dict");
      // Doubled braces print one: a 120x60 picture at 3,1 gives "{{3,1},{120,60}}".
      addString(entry, "frame", fmt::format("{{{},{}}}", braced(frame.x, frame.y), size));
      addString(entry, "offset", braced(0, 0));
      addEntry(entry, "rotated", "false");
      addString(entry, "sourceSize", size);
    }
  }

  const pugi::xml_node metadata = addEntry(root, "metadata", "dict");
  addString(metadata, "textureFileName", textureFile);
  addString(metadata, "size", braced(sheet.width, sheet.height));

  std::ostringstream text;
  document.save(text, " ");
  return text.str();
}

}  // namespace cardhall::theme
