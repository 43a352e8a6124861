// The bytes received so far on one connection, from which whole frames are cut.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cardhall {

class sPackage {
 public:
  void append(std::string_view bytes);

  // Cuts off the first frame once all of it is here. The view lasts until the next append().
  std::optional<std::string_view> split();

  // True when the next frame has an impossible length. Nothing after it can be trusted to start a frame.
  bool isBroken() const;

 private:
  std::string_view uncut() const { return std::string_view(bytes_).substr(cut_); }

  std::string bytes_;
  std::size_t cut_ = 0;
};

}  // namespace cardhall
