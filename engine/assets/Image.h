// Pixels in memory, decoded from PNG or JPEG. Any thread may decode or save one.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace cardhall {

struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr bool operator==(const Pixel&) const = default;
  constexpr Color color() const { return {r, g, b}; }
};

// Rows run from the top down, and colours are not multiplied by alpha.
class Image {
 public:
  static constexpr int kMaxSide = 4096;

  Image() = default;
  Image(int width, int height, Pixel fill = {});

  // The format is told by the content. Nothing for other formats, damaged data, or a side longer than `maxSide`, which
  // is checked before anything is decoded.
  static std::optional<Image> decode(std::string_view bytes, int maxSide = kMaxSide);
  // The size that the header states, without decoding.
  static std::optional<Size> measure(std::string_view bytes, int maxSide = kMaxSide);

  bool savePng(const std::string& path) const;

  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  Size getSize() const { return {width_, height_}; }

  Pixel& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  Pixel at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  std::span<Pixel> pixels() { return pixels_; }
  std::span<const Pixel> pixels() const { return pixels_; }

  bool operator==(const Image&) const = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace cardhall
