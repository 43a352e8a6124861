// The rasterised glyphs of every font and size, on a few shared textures.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace cardhall {

class Font;

// When every page is full, the one that has gone unused for longest is emptied.
class GlyphAtlas {
 public:
  // A glyph's place between two pixels is rounded to this many steps.
  static constexpr int kShiftSteps = 4;

  struct Key {
    const Font* font = nullptr;
    unsigned index = 0;
    int pixelSize = 0;
    int shiftStep = 0;

    bool operator==(const Key&) const = default;
  };

  struct Glyph {
    // In pixels from the pen; empty for a glyph without ink.
    Rect rect;
    Paint paint;
    std::size_t page = 0;
  };

  static GlyphAtlas& getInstance() { return immortal<GlyphAtlas>(); }

  // Draw it before asking for the next one.
  const Glyph& find(Renderer& renderer, const Key& key);

 private:
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };

  // A row of glyphs of about one height.
  struct Shelf {
    int top;
    int height;
    int used = 0;
  };

  struct Page {
    std::unique_ptr<Texture> texture;
    std::vector<Shelf> shelves;
    std::uint64_t lastUse = 0;

    Shelf* findRoom(int width, int height);
  };

  Glyph add(Renderer& renderer, const Key& key);
  std::size_t makeRoom(Renderer& renderer, int width, int height);

  std::unordered_map<Key, Glyph, KeyHash> glyphs_;
  std::vector<Page> pages_;
  std::uint64_t uses_ = 0;
};

}  // namespace cardhall
