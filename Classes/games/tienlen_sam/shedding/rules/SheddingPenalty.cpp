/*
 * Collects penalty cards by taking out the twos, sorting the rest and sliding a window over it
 * that TLMNLogic classifies. The windows are views into that sorted list, so they must be copied
 * before it goes away.
 */
#include "games/tienlen_sam/shedding/rules/SheddingPenalty.h"

#include "games/tienlen_sam/shedding/rules/SheddingLogic.h"

namespace cardhall {
namespace {

using Cards = SheddingCards;

// Every stretch of `size` neighbours that is a play of this kind.
std::vector<Cards::View> stretchesOf(Cards::View sorted, SheddingKind kind, std::size_t size) {
  std::vector<Cards::View> found;
  for (std::size_t start = 0; start + size <= sorted.size(); ++start) {
    const Cards::View stretch = sorted.subspan(start, size);
    if (TLMNLogic().GetGroupKind(stretch) == kind) found.push_back(stretch);
  }
  return found;
}

std::vector<Cards::View> unplayedCuts(Cards::View sorted) {
  // Longer runs are tried first because they contain the shorter ones: 3 3 4 4 5 5 6 6 would
  // otherwise be found as two runs of three pairs. Of several five-pair windows only the highest
  // counts.
  if (const auto runs = stretchesOf(sorted, SheddingKind::FivePairs, 10); !runs.empty()) return {runs.back()};
  if (auto runs = stretchesOf(sorted, SheddingKind::FourPairs, 8); !runs.empty()) return runs;
  if (auto runs = stretchesOf(sorted, SheddingKind::ThreePairs, 6); !runs.empty()) return runs;
  return stretchesOf(sorted, SheddingKind::Group, 4);
}

}  // namespace

Cards::List GetListThoiCard(Cards::View hand) {
  Cards::List penalty = Cards::GetCardNumber(hand, Cards::kTwo);
  Cards::List rest = Cards::sortCards(hand);
  // The twos are already in the penalty, so four of them must not count again as four of a kind.
  std::erase_if(rest, Cards::isTwo);
  for (Cards::View cut : unplayedCuts(rest)) penalty.insert(penalty.end(), cut.begin(), cut.end());
  return penalty;
}

}  // namespace cardhall
