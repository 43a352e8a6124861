/*
 * Caches rasterised glyphs on up to four texture pages and hands out a rectangle and a paint for
 * each. A lookup that misses rasterises the glyph, finds it a shelf and writes it to the texture.
 * Every lookup of a glyph with ink stamps its page from a rising counter, and the oldest stamp
 * decides which page is emptied once none has room.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

#include "engine/text/Font.h"

namespace cardhall {
namespace {

constexpr int kPageSide = 1024;
constexpr std::size_t kMaxPages = 4;
constexpr int kShelfStep = 8;

}  // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
  return std::hash<const Font*>{}(key.font) ^ ((key.index * 1021 + key.pixelSize) * kShiftSteps + key.shiftStep);
}

// Heights go up to a multiple of 8, so 13 becomes 16 and glyphs of like size share a shelf. A new
// shelf may be opened, but no width is taken: the caller must add to `used`.
GlyphAtlas::Shelf* GlyphAtlas::Page::findRoom(int width, int height) {
  height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves) {
    if (shelf.height == height && shelf.used + width <= kPageSide) return &shelf;
  }
  const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
  return top + height <= kPageSide ? &shelves.emplace_back(Shelf{top, height}) : nullptr;
}

const GlyphAtlas::Glyph& GlyphAtlas::find(Renderer& renderer, const Key& key) {
  const bool isContextLost = !pages_.empty() && !pages_.front().texture->isLoaded();
  // Stored texture coordinates mean nothing once the textures are gone, so pages and glyphs are
  // dropped together.
  if (isContextLost) {
    pages_.clear();
    glyphs_.clear();
  }
  auto found = glyphs_.find(key);
  if (found == glyphs_.end()) found = glyphs_.emplace(key, add(renderer, key)).first;
  const Glyph& glyph = found->second;
  // A glyph without ink has no texture, and its page number means nothing.
  if (glyph.paint.texture) pages_[glyph.page].lastUse = ++uses_;
  return glyph;
}

GlyphAtlas::Glyph GlyphAtlas::add(Renderer& renderer, const Key& key) {
  const auto [image, bearing] = key.font->rasterize(key.index, static_cast<float>(key.pixelSize),
                                                    static_cast<float>(key.shiftStep) / kShiftSteps);
  if (image.pixels().empty()) return {};

  const std::size_t index = makeRoom(renderer, image.getWidth(), image.getHeight());
  Page& page = pages_[index];
  Shelf& shelf = *page.findRoom(image.getWidth(), image.getHeight());
  const int left = std::exchange(shelf.used, shelf.used + image.getWidth());
  page.texture->write(left, shelf.top, image);

  const Rect rect{bearing, image.getSize()};
  constexpr float kTexel = 1.F / kPageSide;
  // Glyph space has y going up and the texture has it going down, hence the negative scale: the
  // picture's top edge lands on shelf.top / 1024.
  const Transform mapping{{kTexel, 0}, {0, -kTexel}, (Vec2{left, shelf.top} + Vec2{-rect.left(), rect.top()}) * kTexel};
  // Half of the border is enough for smooth edges, and keeps the filter from reaching into the neighbours.
  return {{rect.origin + Vec2{0.5, 0.5}, rect.size - Size{1, 1}}, {page.texture.get(), mapping}, index};
}

std::size_t GlyphAtlas::makeRoom(Renderer& renderer, int width, int height) {
  for (std::size_t index = 0; index < pages_.size(); ++index) {
    if (pages_[index].findRoom(width, height)) return index;
  }
  if (pages_.size() < kMaxPages) {
    pages_.push_back({std::make_unique<Texture>(Size{kPageSide, kPageSide}, nullptr)});
    return pages_.size() - 1;
  }
  const auto stalest = std::min_element(pages_.begin(), pages_.end(),
                                        [](const Page& a, const Page& b) { return a.lastUse < b.lastUse; });
  // Draws already queued may still sample this page, so they go out before its pixels are
  // overwritten.
  renderer.flush();
  std::erase_if(glyphs_,
                [&stalest](const auto& entry) { return entry.second.paint.texture == stalest->texture.get(); });
  stalest->shelves.clear();
  return stalest - pages_.begin();
}

}  // namespace cardhall
