/*
 * Parses a sheet's property list into frames, using the names and number texts that different
 * packers write. The look-ups return an empty node or nothing for what is missing, so they can be
 * chained without checks. Only a document that cannot be read or has no frames fails as a whole; a
 * bad frame is skipped and other bad values get a fallback.
 */
#include "engine/render/SpriteSheet.h"

#include <array>
#include <charconv>

#include <pugixml.hpp>

namespace cardhall {
namespace {

constexpr float kLargestNumber = 65536;

// A dictionary alternates keys and values. Packers differ in what they call some of the keys.
pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view key, std::string_view otherKey = {}) {
  for (const pugi::xml_node entry : dictionary.children("key")) {
    const std::string_view name = entry.child_value();
    if (name == key || (!otherKey.empty() && name == otherKey)) return entry.next_sibling();
  }
  return {};
}

// The numbers of a text such as "{{1,2},{3,4}}".
template <std::size_t Count>
std::optional<std::array<float, Count>> numbersOf(pugi::xml_node value) {
  std::string_view text = value.child_value();
  std::array<float, Count> numbers{};
  for (float& number : numbers) {
    // Skips the punctuation before each number: in "{{1,2},{3,4}}" first "{{", later "},{". If the
    // text ends too soon, nothing is left to convert and the whole result is empty.
    text.remove_prefix(std::min(text.find_first_not_of("{}, "), text.size()));
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (error != std::errc{} || !(std::abs(number) <= kLargestNumber)) return std::nullopt;
    text.remove_prefix(end - text.data());
  }
  return numbers;
}

std::optional<Size> sizeOf(pugi::xml_node value) {
  const auto sides = numbersOf<2>(value);
  if (!sides || (*sides)[0] < 1 || (*sides)[1] < 1) return std::nullopt;
  return Size{(*sides)[0], (*sides)[1]};
}

std::optional<SpriteFrame> parseFrame(const char* name, pugi::xml_node entry) {
  const auto numbers = numbersOf<4>(valueOf(entry, "frame", "textureRect"));
  if (!numbers) return std::nullopt;
  const auto [x, y, width, height] = *numbers;
  if (width < 0 || height < 0) return std::nullopt;

  SpriteFrame frame{.name = name, .rect = {{x, y}, {width, height}}};
  // A property list writes a boolean as an element's name, not as text.
  frame.isRotated = std::string_view(valueOf(entry, "rotated", "textureRotated").name()) == "true";
  frame.size = sizeOf(valueOf(entry, "sourceSize", "spriteSourceSize")).value_or(frame.rect.size);
  // The offset leads from the picture's centre to that of its trimmed part.
  const auto offset = numbersOf<2>(valueOf(entry, "offset", "spriteOffset")).value_or(std::array<float, 2>{});
  // A 60 by 40 part of a 100 by 80 picture has margins of (20, 20) when centred; an offset of (5,
  // -10) moves its corner to (25, 10).
  frame.trimOrigin = (frame.size - frame.rect.size).center() + Vec2{offset[0], offset[1]};
  return frame;
}

}  // namespace

std::optional<SpriteSheet> SpriteSheet::parse(std::string_view xml) {
  pugi::xml_document document;
  if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
  const pugi::xml_node root = document.child("plist").child("dict");
  const pugi::xml_node frames = valueOf(root, "frames");
  if (!frames) return std::nullopt;

  const pugi::xml_node metadata = valueOf(root, "metadata");
  SpriteSheet sheet{.textureFile = valueOf(metadata, "textureFileName").child_value(),
                    .textureSize = sizeOf(valueOf(metadata, "size"))};
  for (const pugi::xml_node key : frames.children("key")) {
    if (auto frame = parseFrame(key.child_value(), key.next_sibling())) sheet.frames.push_back(std::move(*frame));
  }
  return sheet;
}

}  // namespace cardhall
