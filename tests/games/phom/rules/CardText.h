// Phom cards as text, for tables of cases: "As Tc 3d*" is the ace of spades, the ten of clubs and an eaten three.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "games/phom_chan/phom/rules/TalaSuit.h"

namespace cardhall::test {

inline constexpr std::string_view kRankLetters = "A23456789TJQK";
inline constexpr std::string_view kSuitLetters = "scdh";

inline Card card(std::string_view word) {
  return Card::of(static_cast<int>(kRankLetters.find(word[0])), static_cast<int>(kSuitLetters.find(word[1])));
}

inline TalaCards cards(const std::string& words) {
  TalaCards result;
  std::istringstream in(words);
  for (std::string word; in >> word;) result.emplace_back(card(word), word.ends_with('*'));
  return result;
}

inline std::string text(const TalaCards& list) {
  std::string result;
  for (TalaCard each : list) {
    if (!result.empty()) result += ' ';
    result += kRankLetters[static_cast<std::size_t>(each.getNum())];
    result += kSuitLetters[static_cast<std::size_t>(each.getType())];
    if (each.isEaten()) result += '*';
  }
  return result;
}

inline std::string text(const TalaSuit& meld) { return text(meld.cards()); }

// Groups or melds, with a bar between them.
template <typename Group>
std::string text(const std::vector<Group>& groups) {
  std::string result;
  for (const Group& group : groups) {
    if (!result.empty()) result += " | ";
    result += text(group);
  }
  return result;
}

}  // namespace cardhall::test
