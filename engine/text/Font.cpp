/*
 * Loads fonts once into a shared library, turns a line of text into glyph numbers and advances,
 * and turns a glyph number into a small picture. HarfBuzz and FreeType both read the same bytes,
 * which the font object owns, so the two handles live and die with it. Shaping answers in ems and
 * knows no size, while rasterising sets size and shift on the shared FreeType face at each call.
 */
#include "engine/text/Font.h"

#include <map>

#include <freetype/freetype.h>
#include <hb.h>

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"

namespace cardhall {
namespace {

// FreeType counts pixels in 64ths.
constexpr float kSubpixels = 64;
// With the border of one pixel on each side, the largest picture is 1002 pixels a side, which
// still fits a page of the glyph atlas.
constexpr unsigned kMaxGlyphSide = 1000;

struct Library {
  Library() { FT_Init_FreeType(&freeType); }

  FT_Library freeType = nullptr;
  std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts;
  Font* standIn = nullptr;
};

}  // namespace

Font* Font::find(std::string_view name) {
  auto& library = immortal<Library>();
  if (name.empty()) return library.standIn;
  auto found = library.fonts.find(name);
  if (found == library.fonts.end()) {
    found = library.fonts.emplace(name, load(name)).first;
    if (!found->second) log::missingAsset("font", name);
    if (!library.standIn) library.standIn = found->second.get();
  }
  return found->second ? found->second.get() : library.standIn;
}

std::unique_ptr<Font> Font::load(std::string_view name) {
  // The bytes settle in the font before FreeType opens them, because FT_New_Memory_Face keeps a
  // pointer into them and makes no copy.
  std::unique_ptr<Font> font(new Font(FileUtils::getInstance().read(name).value_or("")));
  const std::string& bytes = font->bytes_;
  const FT_Error error = FT_New_Memory_Face(
      immortal<Library>().freeType, reinterpret_cast<const FT_Byte*>(bytes.data()), std::ssize(bytes), 0, &font->face_);
  if (error || !FT_IS_SCALABLE(font->face_) || font->face_->height <= 0) return nullptr;

  hb_blob_t* blob = hb_blob_create(bytes.data(), bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* face = hb_face_create(blob, 0);
  // The font's scale starts as the face's units per em, so positions come back in font units, as
  // toEms expects.
  font->shaper_ = hb_font_create(face);
  hb_face_destroy(face);
  hb_blob_destroy(blob);
  return font;
}

Font::~Font() {
  hb_font_destroy(shaper_);
  FT_Done_Face(face_);
}

float Font::toEms(long fontUnits) const {
  return static_cast<float>(fontUnits) / static_cast<float>(face_->units_per_EM);
}

float Font::getAscent() const { return toEms(face_->ascender); }

float Font::getLineHeight() const { return toEms(face_->height); }

std::vector<ShapedGlyph> Font::shape(std::string_view line) const {
  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
  const int length = static_cast<int>(line.size());
  hb_buffer_add_utf8(buffer.get(), line.data(), length, 0, length);
  // Left to right keeps the glyphs in text order, which line breaking relies on.
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
  hb_shape(shaper_, buffer.get(), nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  std::vector<ShapedGlyph> glyphs(count);
  for (unsigned i = 0; i < count; ++i) {
    const hb_glyph_position_t& position = positions[i];
    glyphs[i] = {infos[i].codepoint,
                 infos[i].cluster,
                 toEms(position.x_advance),
                 {toEms(position.x_offset), toEms(position.y_offset)}};
  }
  return glyphs;
}

GlyphImage Font::rasterize(unsigned index, float pixelSize, float shift) const {
  FT_Vector delta{std::lround(shift * kSubpixels), 0};
  // The transform stays on the face, so it is set anew each time, even for a shift of 0.
  FT_Set_Transform(face_, nullptr, &delta);
  // Light hinting sharpens horizontal strokes and leaves widths alone, so the layout holds at every size.
  if (FT_Set_Char_Size(face_, 0, std::lround(pixelSize * kSubpixels), 0, 0) != 0 ||
      FT_Load_Glyph(face_, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
    return {};
  }
  const FT_Bitmap& bitmap = face_->glyph->bitmap;
  if (bitmap.width == 0 || bitmap.rows == 0 || bitmap.width > kMaxGlyphSide || bitmap.rows > kMaxGlyphSide) return {};

  const int width = static_cast<int>(bitmap.width);
  const int height = static_cast<int>(bitmap.rows);
  // With bitmap_left 2, bitmap_top 10 and 12 rows, the bearing is (1, -3): the bitmap starts at 2
  // and its lower edge is at -2, and the border adds one pixel to both.
  GlyphImage glyph{Image(width + 2, height + 2),
                   {face_->glyph->bitmap_left - 1, face_->glyph->bitmap_top - height - 1}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint8_t ink = bitmap.buffer[y * bitmap.pitch + x];
      glyph.image.at(x + 1, y + 1) = {ink, ink, ink, ink};
    }
  }
  return glyph;
}

}  // namespace cardhall
