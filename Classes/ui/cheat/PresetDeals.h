// The prepared deals that a developer can ask a server for. A number without one gives an empty deal.
#pragma once

#include <vector>

namespace cardhall {

// Card ids in dealing order: the first hand, then the second, and so on.
using PresetDeal = std::vector<int>;

namespace TLMNConfigCard {
// 1 to 28.
PresetDeal getConfigcards(int preset);
}  // namespace TLMNConfigCard

namespace SAMConfigCard = TLMNConfigCard;

namespace MBConfigCards {
// 1 to 31.
PresetDeal getConfigCards(int preset);
}  // namespace MBConfigCards

namespace BaCayConfigCards {
// 1 to 5 and 10 to 20.
PresetDeal getConfigCards(int preset);
}  // namespace BaCayConfigCards

namespace PhomConfigCards {
// 0 to 15.
PresetDeal getConfigCards(int preset);
}  // namespace PhomConfigCards

}  // namespace cardhall
