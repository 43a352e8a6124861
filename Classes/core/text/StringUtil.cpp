/*
 * Formats numbers, money and durations for display, and trims, splits, shortens and parses text.
 * The functions share no mutable state and build on one another: formatMoneyThousandNumber() hands
 * large amounts to formatMoneyNumber(), which falls back on formatNumber(), and convertTimeHMS()
 * reuses convertTime(). Text is treated as UTF-8 where it is shortened.
 */
#include "core/text/StringUtil.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <fmt/core.h>

namespace cardhall::StringUtil {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

struct MoneyUnit {
  double size;
  std::string_view suffix;
};
// Largest first, because formatMoneyNumber() takes the first unit that fits.
constexpr std::array<MoneyUnit, 3> kMoneyUnits{{{1e9, "B"}, {1e6, "M"}, {1e3, "K"}}};

constexpr std::array<std::string_view, 5> kPlaceholders{"%s", "%d", "%i", "%ld", "%lld"};

// In UTF-8 every byte after a character's first has the form 10xxxxxx.
bool continuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; }

std::string withEllipsis(std::string_view text, std::size_t length) {
  return std::string(text.substr(0, length)) + "...";
}

std::size_t placeholderLength(std::string_view text) {
  for (const std::string_view placeholder : kPlaceholders) {
    if (text.starts_with(placeholder)) return placeholder.size();
  }
  return 0;
}

}  // namespace

std::string trim_right(std::string_view text, std::string_view characters) {
  const std::size_t last = text.find_last_not_of(characters);
  return last == std::string_view::npos ? "" : std::string(text.substr(0, last + 1));
}

std::string trim_left(std::string_view text, std::string_view characters) {
  // If all characters are to be trimmed the search gives npos, which min() turns into the length,
  // as substr() throws beyond it.
  return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string trim(std::string_view text, std::string_view characters) {
  return trim_left(trim_right(text, characters), characters);
}

std::string toUpper(std::string_view text) {
  std::string upper(text);
  for (char& byte : upper) {
    if (byte >= 'a' && byte <= 'z') byte = static_cast<char>(byte - 'a' + 'A');
  }
  return upper;
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  while (!text.empty()) {
    pieces.emplace_back(text.substr(0, text.find(separator)));
    // Steps over the piece and its separator; the last piece may have none. "a,,b" gives "a", ""
    // and "b".
    text.remove_prefix(std::min(pieces.back().size() + 1, text.size()));
  }
  return pieces;
}

std::string utf8substr(std::string_view text, int limit) {
  int characters = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // Stops where character number `limit` starts: with 5, "abcdef" becomes "abcd...". A limit of
    // 0 or less is never reached and leaves the text whole.
    if (!continuesCharacter(text[at]) && ++characters == limit) return withEllipsis(text, at);
  }
  return std::string(text);
}

std::string cutString(std::string_view text, int limit) {
  if (std::ssize(text) <= limit) return std::string(text);
  // Limits below 2 keep no text, only the dots. The loop then backs up to the start of a
  // character, so that none is cut in half.
  auto length = static_cast<std::size_t>(std::max(limit, 2) - 2);
  while (length > 0 && continuesCharacter(text[length])) --length;
  return withEllipsis(text, length);
}

std::string fillPlaceholders(std::string_view text, const std::vector<std::string>& values) {
  std::string filled;
  auto value = values.begin();
  while (!text.empty()) {
    if (const std::size_t length = placeholderLength(text); length > 0 && value != values.end()) {
      filled += *value++;
      text.remove_prefix(length);
    } else {
      filled += text.front();
      // The first % of "%%" was just copied, so both are dropped from the input.
      text.remove_prefix(text.starts_with("%%") ? 2 : 1);
    }
  }
  return filled;
}

int stringToInt(const std::string& text) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), Limits::min(), Limits::max()));
}

float stringToFloat(const std::string& text) { return std::strtof(text.c_str(), nullptr); }

double stringToDouble(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

std::string convertTime(int seconds) {
  const int time = std::max(seconds, 0);
  const std::string clock = fmt::format("{:02}:{:02}", time % kHour / kMinute, time % kMinute);
  if (time >= kDay) return fmt::format("{}d {}", time / kDay, clock);
  return time >= kHour ? fmt::format("{}:{}", time / kHour, clock) : clock;
}

std::string convertTimeHMS(int seconds) {
  const int time = std::max(seconds, 0);
  // The remainder is below an hour, so convertTime() returns only minutes and seconds. Days stay
  // in the hours: 90061 gives "25:01:01".
  return fmt::format("{}:{}", time / kHour, convertTime(time % kHour));
}

std::string formatNumber(Gold amount) {
  std::string text = std::to_string(amount);
  const std::size_t firstDigit = amount < 0 ? 1 : 0;
  // Works from the right: 1234567 becomes 1234.567, then 1.234.567. The bound keeps a dot from
  // following the minus, so -123 stays as it is.
  for (std::size_t at = text.size(); at > firstDigit + 3;) text.insert(at -= 3, 1, '.');
  return text;
}

std::string formatMoneyNumber(Gold amount, int power) {
  const auto value = static_cast<double>(amount);
  // Negative amounts always end here, so they are dotted and never get a suffix.
  if (value < std::pow(10.0, power)) return formatNumber(amount);
  for (const MoneyUnit& unit : kMoneyUnits) {
    // Doubles on purpose, although 1150 then reads "1.14K": the texts must match those that other players see.
    if (value >= unit.size) return fmt::format("{:g}{}", std::floor(value / unit.size * 100) / 100, unit.suffix);
  }
  // Reached only with a power below 3, as for 500 with power 2.
  return std::to_string(amount);
}

std::string formatMoneyThousandNumber(Gold amount, int power) {
  constexpr Gold kShortenedFrom = 100'000;
  const bool isShort = amount > -kShortenedFrom && amount < kShortenedFrom;
  return isShort ? std::to_string(amount) : formatMoneyNumber(amount, power);
}

}  // namespace cardhall::StringUtil
