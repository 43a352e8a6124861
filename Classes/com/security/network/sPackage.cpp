#include "com/security/network/sPackage.h"

#include <utility>

#include "com/security/network/PacketFactory.h"

namespace cardhall {

void sPackage::append(std::string_view bytes) {
  // Erasing here rather than for every frame keeps cutting linear in the length of the stream.
  bytes_.erase(0, std::exchange(cut_, 0));
  bytes_ += bytes;
}

std::optional<std::string_view> sPackage::split() {
  const std::string_view stream = uncut();
  const int size = PacketFactory::getValidSize(stream);
  if (size < 0 || size > std::ssize(stream)) return std::nullopt;
  cut_ += size;
  return stream.substr(0, size);
}

bool sPackage::isBroken() const { return PacketFactory::getValidSize(uncut()) == PacketFactory::kInvalid; }

}  // namespace cardhall
