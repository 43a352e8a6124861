/*
 * Replaces the ranking with the given list and sorts it by gold; players with equal gold keep the
 * order they came in.
 */
#include "core/model/RankVO.h"

#include "core/model/JsonGold.h"
#include "core/model/Records.h"

namespace cardhall {

void RankVO::updateByJSON(const Json& players) {
  ranks_arr.clear();
  for (const Json& player : players.elements()) {
    ranks_arr.push_back({player["uId"].asInt(), player["name"].asString(), readGold(player["gold"])});
  }
  sortHighestFirst(ranks_arr.begin(), ranks_arr.end(), &st_Rank::gold);
}

}  // namespace cardhall
