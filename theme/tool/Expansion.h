// Turns one row with lists, such as "chip{1..3}.png ... color={red,green,blue}", into several pictures.
#pragma once

#include <string>
#include <vector>

namespace cardhall::theme {

struct Variant {
  std::string name;
  std::vector<std::string> picks;  // What each list of the name gave.
  std::size_t index = 0;
  std::size_t count = 1;

  // Replaces each list, which must have one item per variant, by this variant's item, and $1, $2... by the picks.
  std::string substitute(std::string word) const;
};

// One variant for each combination of the name's lists; the last list runs fastest.
std::vector<Variant> expandName(const std::string& pattern);

}  // namespace cardhall::theme
