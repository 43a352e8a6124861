/*
 * Breaks table text into rows of words and interprets the words that are options. Quotes survive
 * the splitting, because Options tells a caption from a bare flag by them, and go when a value is
 * stored. Each lookup notes its key, even through a const object, and rejectUnread compares these
 * notes with what was given. It therefore has to come after the last lookup.
 */
#include "theme/tool/Row.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "theme/tool/Error.h"

namespace cardhall::theme {
namespace {

// Quotes go wherever they stand, and a backslash followed by n becomes a line break.
std::string unquote(std::string text) {
  std::erase(text, '"');
  for (std::size_t at = 0; (at = text.find("\\n", at)) != text.npos;) text.replace(at, 2, "\n");
  return text;
}

}  // namespace

std::vector<Row> readRows(const SourceFile& file) {
  std::vector<Row> rows;
  int number = 0;
  for (const std::string& line : split(file.text, '\n')) {
    // Blank and comment lines are counted as well, so that the place matches the file.
    Row row{fmt::format("{}:{}", file.name, ++number)};
    row.words = blaming(row.place, [&] { return splitWords(line); });
    if (!row.words.empty()) rows.push_back(std::move(row));
  }
  return rows;
}

// The last element is the word being built; while it is empty, the scan is between words. So '#'
// starts a comment in "a #b" but stays part of "color=#fff".
std::vector<std::string> splitWords(std::string_view line) {
  std::vector<std::string> words(1);
  bool inQuotes = false;
  bool inBraces = false;
  for (const char c : line) {
    if (c == '#' && words.back().empty()) break;
    if (c == '"') inQuotes = !inQuotes;
    // Braces do not nest: the first '}' closes them, however many '{' came before.
    if (c == '{' || c == '}') inBraces = c == '{';
    if (inQuotes || inBraces || (c != ' ' && c != '\t' && c != '\r')) {
      words.back() += c;
    } else if (!words.back().empty()) {
      words.emplace_back();
    }
  }
  if (inQuotes || inBraces) fail("a {} is not closed", inQuotes ? "quote" : "brace");
  // Trailing blanks leave an empty word behind. Without this, readRows would keep blank lines as
  // rows.
  if (words.back().empty()) words.pop_back();
  return words;
}

// Empty pieces are kept: "a,,b" gives three, and an empty text gives one.
std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

double parseNumber(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses "12px"; the last check is needed because from_chars also accepts "inf"
  // and "nan".
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    fail("'{}' is not a number", text);
  }
  return value;
}

Options::Options(std::span<const std::string> words) {
  for (const std::string& word : words) {
    if (word.empty()) continue;
    // A quoted word becomes the value of "caption". As the key ends at the first '=', the caption
    // "a=b" stays whole.
    const std::string pair = word.front() == '"' ? "caption=" + word : word;
    const auto equals = pair.find('=');
    const std::string key = pair.substr(0, equals);
    if (!values_.emplace(key, equals == pair.npos ? "yes" : unquote(pair.substr(equals + 1))).second) {
      fail("'{}' is given twice", key);
    }
  }
}

std::string Options::text(const std::string& key, const std::string& fallback) const {
  // Noted even if the key is absent, which does no harm: rejectUnread looks only at keys that were
  // given.
  read_.insert(key);
  return has(key) ? values_.at(key) : fallback;
}

std::string Options::choice(const std::string& key, std::initializer_list<std::string_view> allowed) const {
  // The default goes through the same check, so `allowed` must not be empty.
  std::string value = text(key, std::string(*allowed.begin()));
  if (std::ranges::find(allowed, value) == allowed.end()) fail("'{}' cannot be '{}'", key, value);
  return value;
}

bool Options::flag(const std::string& key) const { return choice(key, {"no", "yes"}) == "yes"; }

double Options::number(const std::string& key, double fallback) const {
  return has(key) ? parseNumber(text(key, "")) : fallback;
}

std::vector<double> Options::numbers(const std::string& key) const {
  std::vector<double> values;
  if (!has(key)) return values;
  for (const std::string& piece : split(text(key, ""), ',')) values.push_back(parseNumber(piece));
  return values;
}

void Options::rejectUnread() const {
  for (const auto& [key, value] : values_) {
    if (!read_.contains(key)) fail("'{}' has no effect here", key);
  }
}

}  // namespace cardhall::theme
