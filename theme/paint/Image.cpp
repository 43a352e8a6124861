/*
 * Tests, copies and encodes premultiplied pixels, each with its alpha in the top byte. Saving
 * turns them into the straight alpha that PNG stores, encodes in memory and then writes the file
 * in one go.
 */
#include "theme/paint/Image.h"

#include <algorithm>

#include <png.h>

#include "theme/tool/Error.h"
#include "theme/tool/Files.h"

namespace cardhall::theme {

bool Image::isOpaque() const {
  return std::all_of(pixels_.begin(), pixels_.end(), [](std::uint32_t pixel) { return pixel >> 24 == 255; });
}

// The target needs room for the border on all sides of the copy, and the source at least one
// pixel.
void Image::paste(const Image& source, int x, int y, int border) {
  for (int line = -border; line < source.height_ + border; ++line) {
    // Rows beyond the source repeat its first or last one, so the corners are filled with the
    // corner pixels.
    const std::uint32_t* from = source.row(std::clamp(line, 0, source.height_ - 1));
    std::uint32_t* to = std::fill_n(row(y + line) + x - border, border, from[0]);
    std::fill_n(std::copy_n(from, source.width_, to), border, from[source.width_ - 1]);
  }
}

void Image::savePng(const std::string& file) const {
  const bool hasAlpha = !isOpaque();
  std::vector<std::uint8_t> bytes(pixels_.size() * (hasAlpha ? 4 : 3));
  auto out = bytes.begin();
  for (const std::uint32_t pixel : pixels_) {
    const std::uint32_t alpha = pixel >> 24;
    // Dividing by alpha undoes the premultiplication, rounded: 64 at alpha 128 gives (16320 + 64)
    // / 128 = 128.
    for (const int shift : {16, 8, 0}) {
      const std::uint32_t value = pixel >> shift & 255;
      *out++ = alpha == 0 || alpha == 255 ? value : std::min(255u, (value * 255 + alpha / 2) / alpha);
    }
    if (hasAlpha) *out++ = alpha;
  }

  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(width_),
                .height = static_cast<png_uint_32>(height_),
                .format = hasAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB,
                .flags = PNG_IMAGE_FLAG_FAST};
  // An upper bound; the encoder replaces it with the size actually used.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string encoded(size, '\0');
  if (!png_image_write_to_memory(&png, encoded.data(), &size, 0, bytes.data(), 0, nullptr)) {
    fail("cannot encode {}: {}", file, png.message);
  }
  writeFile(file, {encoded.data(), size});
}

}  // namespace cardhall::theme
