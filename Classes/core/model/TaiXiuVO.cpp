/*
 * Holds the starting state of the dice game, judges a roll and resets the shared state between
 * rolls.
 */
#include "core/model/TaiXiuVO.h"

#include <numeric>

#include "core/config/ConfigLoader.h"

namespace cardhall {
namespace {

constexpr int kHighestXiu = 10;

int phaseLength(std::size_t phase) {
  const Json& seconds = ConfigLoader::getInstance().getRemoteConfig().miniGames["TaiXiu"]["Time"][phase];
  return seconds.isInteger() ? seconds.asInt() : 0;
}

st_TX_GameInfo firstGameInfo() {
  st_TX_GameInfo info;
  info.init();
  return info;
}

}  // namespace

st_TX_GameInfo TaiXiuVO::gameInfo = firstGameInfo();

bool TaiXiuVO::isTai(const std::vector<int>& dice) {
  // The sum is 64-bit, so odd server values cannot overflow it; 4+4+3 = 11 is Tai, 4+4+2 = 10 is
  // Xiu.
  return std::accumulate(dice.begin(), dice.end(), std::int64_t{0}) > kHighestXiu;
}

void TaiXiuVO::resetResult() { gameResult = {.date = gameResult.date, .time = gameResult.time}; }

void TaiXiuVO::reset() {
  turnType = TaiXiuPhase::None;
  timeBet = -1;
  resetResult();
  // Unlike init(), this leaves the per-side lists empty, so check their size before indexing.
  gameInfo.clear();
}

int TaiXiuVO::getBetTime() { return phaseLength(0); }

int TaiXiuVO::getResultTime() { return phaseLength(1); }

}  // namespace cardhall
