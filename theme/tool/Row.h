// The lines of the picture and sound tables: words, a quoted caption and options.
#pragma once

#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "theme/paint/Palette.h"
#include "theme/tool/Files.h"

namespace cardhall::theme {

struct Row {
  std::string place;  // "file:line"
  std::vector<std::string> words;
};

// Every line that holds more than a comment.
std::vector<Row> readRows(const SourceFile& file);

// Splits at spaces outside quotes and braces. Quotes stay on; a '#' that begins a word begins a comment.
std::vector<std::string> splitWords(std::string_view line);
std::vector<std::string> split(std::string_view text, char separator);
double parseNumber(std::string_view text);

// A caption in quotes, key=value pairs and bare flags. Remembers what was asked for, so that a typo can be reported.
class Options {
 public:
  explicit Options(std::span<const std::string> words);

  bool has(const std::string& key) const { return values_.contains(key); }
  std::string caption() const { return text("caption", ""); }
  std::string text(const std::string& key, const std::string& fallback) const;
  // One of `allowed`, of which the first is the default.
  std::string choice(const std::string& key, std::initializer_list<std::string_view> allowed) const;
  bool flag(const std::string& key) const;
  double number(const std::string& key, double fallback) const;
  std::vector<double> numbers(const std::string& key) const;
  Tone tone(const std::string& key, const std::string& fallback) const { return parseTone(text(key, fallback)); }
  Rgba color(const std::string& key, const std::string& fallback) const { return parseColor(text(key, fallback)); }

  void rejectUnread() const;

 private:
  std::map<std::string, std::string> values_;
  mutable std::set<std::string> read_;
};

}  // namespace cardhall::theme
