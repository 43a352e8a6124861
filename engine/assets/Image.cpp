/*
 * Reads PNG and JPEG data into rows of RGBA pixels and writes such rows out as PNG. The size is
 * first taken from the header by hand, so decode can refuse a picture before SDL_image allocates
 * memory for it. What passes is decoded to an SDL surface, brought to the byte order of Pixel and
 * copied. A header that cannot be read yields an empty size, which measure turns into no result.
 */
#include "engine/assets/Image.h"

#include <climits>
#include <cstring>
#include <memory>

#include <SDL_image.h>

namespace cardhall {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kJpegSignature = "\xFF\xD8\xFF";

std::uint32_t bigEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  // Goes through uint8_t, since a signed char holding 0xFF would fill the upper bits with ones.
  for (const char byte : bytes) value = value << 8 | static_cast<std::uint8_t>(byte);
  return value;
}

Size measurePng(std::string_view bytes) {
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return {};
  return {bigEndian(bytes.substr(16, 4)), bigEndian(bytes.substr(20, 4))};
}

bool startsJpegFrame(std::uint32_t marker) {
  // The three codes left out lie within the range of frame markers but head other segments.
  return marker >= 0xFFC0 && marker <= 0xFFCF && marker != 0xFFC4 && marker != 0xFFC8 && marker != 0xFFCC;
}

// A JPEG is a run of segments, each a marker and a length. Anything else before the frame header is refused: the
// decoder would skip it by rules of its own and might arrive at another header than the one measured here.
Size measureJpeg(std::string_view bytes) {
  // Starts past the two-byte opening marker. Nine bytes reach from a marker to the end of the
  // width in a frame header, where the height comes first.
  for (std::size_t at = 2; at + 9 <= bytes.size();) {
    const std::uint32_t marker = bigEndian(bytes.substr(at, 2));
    const std::uint32_t length = bigEndian(bytes.substr(at + 2, 2));
    if (startsJpegFrame(marker)) return {bigEndian(bytes.substr(at + 7, 2)), bigEndian(bytes.substr(at + 5, 2))};
    const bool isPadding = marker == 0xFFFF;
    if (!isPadding && (marker < 0xFFC0 || (marker >= 0xFFD0 && marker <= 0xFFDA) || length < 2)) break;
    // The length counts its own two bytes but not the marker: a length of 16 moves on by 18.
    at += isPadding ? 1 : 2 + length;
  }
  return {};
}

Surface decodeSurface(std::string_view bytes) {
  // The decoders set themselves up on first use, which is not safe on two threads at once.
  [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Surface surface(bytes.starts_with(kPngSignature) ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream), SDL_FreeSurface);
  SDL_RWclose(stream);
  // RGBA32 means bytes in the order r, g, b, a on any machine, which is the layout of Pixel.
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  return surface;
}

}  // namespace

Image::Image(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Size> Image::measure(std::string_view bytes, int maxSide) {
  Size size;
  if (bytes.starts_with(kPngSignature)) size = measurePng(bytes);
  if (bytes.starts_with(kJpegSignature)) size = measureJpeg(bytes);
  const auto fits = [maxSide](float side) { return side >= 1 && side <= static_cast<float>(maxSide); };
  if (!fits(size.width) || !fits(size.height)) return std::nullopt;
  return size;
}

std::optional<Image> Image::decode(std::string_view bytes, int maxSide) {
  // The byte count must fit the int that decodeSurface passes to SDL.
  if (bytes.size() > INT_MAX || !measure(bytes, maxSide)) return std::nullopt;
  const Surface surface = decodeSurface(bytes);
  if (!surface) return std::nullopt;

  Image image(surface->w, surface->h);
  const auto* row = static_cast<const char*>(surface->pixels);
  // Rows in the surface may be padded, so `row` advances by the pitch, in bytes, rather than by
  // the width.
  for (int y = 0; y < image.height_; ++y, row += surface->pitch) {
    std::memcpy(&image.at(0, y), row, image.width_ * sizeof(Pixel));
  }
  return image;
}

bool Image::savePng(const std::string& path) const {
  // The surface borrows the pixels without copying or owning them. Saving only reads them, which
  // is why const may be cast away.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels_.data()), width_, height_, 32,
                                                           width_ * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace cardhall
