// A rectangle of premultiplied ARGB pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cardhall::theme {

class Image {
 public:
  Image() = default;
  Image(int width, int height) : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

  int width() const { return width_; }
  int height() const { return height_; }
  std::uint32_t* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const std::uint32_t* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }

  bool isOpaque() const;

  // Copies `source` to (x, y) and repeats its outermost pixels `border` more times all around.
  void paste(const Image& source, int x, int y, int border);

  // An opaque image is written without an alpha channel.
  void savePng(const std::string& file) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace cardhall::theme
