/*
 * Keeps the bet levels that arrive as JSON text, and decides whether a player's gold covers a
 * stake. The decision uses a fixed table of multiples per game and does not look at the loaded
 * levels.
 */
#include "core/model/BetConfigVO.h"

#include <array>

#include "com/security/network/GameId.h"
#include "core/model/JsonGold.h"

namespace cardhall {
namespace {

struct BuyIn {
  std::string_view gameId;
  int stakes;
};

constexpr std::array<BuyIn, 8> kBuyIns{{{game_id::kPhom, 5},
                                        {game_id::kBaCay, 5},
                                        {game_id::kXocDia, 5},
                                        {game_id::kLieng, 10},
                                        {game_id::kMauBinh, 20},
                                        {game_id::kSam, 20},
                                        {game_id::kTienLenDL, 20},
                                        {game_id::kTienLenTT, 6}}};

}  // namespace

void BetConfigVO::updateByJSON(std::string_view json) {
  if (json.empty()) return;
  const Json config = Json::parse(json);
  version = config["ver"].asInt();
  bet = readGoldList(config["bets"]);
  status.clear();
  // Runs over the bets and not over the status list, so both vectors end up equally long and
  // surplus status entries are ignored.
  for (std::size_t level = 0; level < bet.size(); ++level) status.push_back(config["status"][level].asDouble() != 0);
  updateBetConfigByGame();
}

bool BetConfigVO::betConfigByGame(std::string_view gameId, Gold gold, Gold stake) {
  for (const BuyIn& buyIn : kBuyIns) {
    // Dividing avoids the overflow that stake * stakes could cause, with the same result. For Phom
    // and a stake of 100, 499 / 5 gives 99 and is refused, while 500 / 5 gives 100 and is enough.
    // Negative gold is ruled out first because -4 / 5 rounds to 0 and would cover a stake of 0.
    if (buyIn.gameId == gameId) return gold >= 0 && gold / buyIn.stakes >= stake;
  }
  // A game without an entry in the table is refused, whatever the gold.
  return false;
}

}  // namespace cardhall
