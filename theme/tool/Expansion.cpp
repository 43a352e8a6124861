/*
 * Expands the lists in a row's name into variants, one list at a time from the left, and fits
 * other words to a given variant. expandName numbers the variants at the end, when their count is
 * known, and substitute relies on these numbers and on the picks.
 */
#include "theme/tool/Expansion.h"

#include <cstdio>
#include <optional>

#include "theme/tool/Error.h"
#include "theme/tool/Row.h"

namespace cardhall::theme {
namespace {

struct List {
  std::size_t start;
  std::size_t length;
  std::vector<std::string> items;
};

// "3..1" counts down, and "08..10" keeps two digits.
void appendItem(const std::string& item, std::vector<std::string>& items) {
  int first = 0;
  int last = 0;
  char rest = 0;
  // The last field catches anything left over: "1..3x" fills three fields and so stays a literal
  // item.
  if (std::sscanf(item.c_str(), "%4d..%4d%c", &first, &last, &rest) != 2) return items.push_back(item);
  const std::size_t digits = item.front() == '0' ? item.find('.') : 1;
  const int step = first <= last ? 1 : -1;
  // Ends one step past the last number, which serves both directions: 3..1 stops at 0.
  for (int n = first; n != last + step; n += step) items.push_back(fmt::format("{:0{}}", n, digits));
}

std::optional<List> firstList(const std::string& word) {
  const auto open = word.find('{');
  const auto close = word.find('}', open);
  // Without an opening brace the second search starts at npos and fails too, so one test is
  // enough.
  if (close == word.npos) return std::nullopt;
  const std::string inside = word.substr(open + 1, close - open - 1);
  List list{open, close - open + 1};
  // A single bar makes commas ordinary: "a,b|c" gives "a,b" and "c".
  for (const std::string& item : split(inside, inside.find('|') == inside.npos ? ',' : '|')) {
    appendItem(item, list.items);
  }
  return list;
}

void expand(const Variant& partial, std::vector<Variant>& variants) {
  const auto list = firstList(partial.name);
  if (!list) return variants.push_back(partial);
  for (const std::string& item : list->items) {
    Variant variant = partial;
    variant.name.replace(list->start, list->length, item);
    variant.picks.push_back(item);
    // Finishes all later lists before the next item: a{1,2}{x,y} gives a1x, a1y, a2x, a2y.
    expand(variant, variants);
  }
}

}  // namespace

std::string Variant::substitute(std::string word) const {
  while (const auto list = firstList(word)) {
    if (list->items.size() != count) fail("a list of {} items for {} pictures", list->items.size(), count);
    word.replace(list->start, list->length, list->items[index]);
  }
  for (std::size_t i = 0; i < picks.size(); ++i) {
    const std::string mark = fmt::format("${}", i + 1);
    // Goes on behind the inserted pick, so that a pick containing its own mark does not loop
    // forever.
    for (std::size_t at = 0; (at = word.find(mark, at)) != word.npos; at += picks[i].size()) {
      word.replace(at, mark.size(), picks[i]);
    }
  }
  return word;
}

std::vector<Variant> expandName(const std::string& pattern) {
  std::vector<Variant> variants;
  expand({pattern}, variants);
  for (std::size_t i = 0; i < variants.size(); ++i) {
    variants[i].index = i;
    variants[i].count = variants.size();
  }
  return variants;
}

}  // namespace cardhall::theme
