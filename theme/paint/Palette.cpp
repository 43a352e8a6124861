#include "theme/paint/Palette.h"

#include <charconv>
#include <map>

#include "theme/tool/Error.h"
#include "theme/tool/Row.h"

namespace cardhall::theme {

Tone parseTone(std::string_view name) {
  static const std::map<std::string_view, Tone> kTones{
      {"gold", kGold},
      {"wine", kWine},
      {"felt", kFelt},
      {"wood", kWood},
      {"red", kRed},
      {"ivory", kIvory},
      {"ink", kInk},
      {"green", {rgb(0xa2ec62), rgb(0x3db530), rgb(0x187a22), rgb(0x08350d)}},
      {"blue", {rgb(0x7fd2ff), rgb(0x2483e6), rgb(0x154ca8), rgb(0x081e4d)}},
      {"purple", {rgb(0xd69bff), rgb(0x9140db), rgb(0x5a1d9e), rgb(0x260a47)}},
      {"orange", {rgb(0xffc966), rgb(0xf98a1b), rgb(0xc74e08), rgb(0x521d02)}},
      {"pink", {rgb(0xffa6cf), rgb(0xee4592), rgb(0xad1a60), rgb(0x4d0828)}},
      {"teal", {rgb(0x7df2e0), rgb(0x16b0a4), rgb(0x0a7174), rgb(0x033033)}},
      {"navy", {rgb(0x39559e), rgb(0x1d2f68), rgb(0x101a40), rgb(0x060a1c)}},
      {"grey", {rgb(0xc5c9d1), rgb(0x868b96), rgb(0x545862), rgb(0x202228)}},
      {"silver", {rgb(0xffffff), rgb(0xd3dae4), rgb(0x8d98a9), rgb(0x262c38)}},
      {"bronze", {rgb(0xffd5ab), rgb(0xd98a4a), rgb(0x96501f), rgb(0x3d1a06)}},
      {"white", {kWhite, kWhite, rgb(0xe9e4dc), rgb(0x22090e)}},
      {"black", {rgb(0x202020), kBlack, kBlack, kBlack}},
  };
  if (const auto found = kTones.find(name); found != kTones.end()) return found->second;

  std::uint32_t hex = 0;
  const char* end = name.data() + name.size();
  if (name.size() != 7 || name[0] != '#' || std::from_chars(name.data() + 1, end, hex, 16).ptr != end) {
    fail("unknown colour '{}'", name);
  }
  const Rgba base = rgb(hex);
  return {base.lighter(0.4), base, base.darker(0.35), base.darker(0.72)};
}

Rgba parseColor(std::string_view name) {
  if (const auto slash = name.find('/'); slash != name.npos) {
    return parseColor(name.substr(0, slash)).faded(parseNumber(name.substr(slash + 1)));
  }
  const auto shadeAt = std::min(name.find('.'), name.size());
  const Tone tone = parseTone(name.substr(0, shadeAt));
  const auto shade = name.substr(shadeAt);
  if (shade.empty()) return tone.base;
  if (shade == ".light") return tone.light;
  if (shade == ".dark") return tone.dark;
  if (shade == ".edge") return tone.edge;
  fail("unknown colour '{}'", name);
}

}  // namespace cardhall::theme
