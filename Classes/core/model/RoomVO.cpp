/*
 * Builds the channel list from the server's configuration and gives access to it by index.
 * Channels are stored without gaps, so a channel's index is also its place in the vector, which
 * findChannel() relies on. A rebuild starts with empty table lists.
 */
#include "core/model/RoomVO.h"

#include <algorithm>

#include "core/config/ConfigLoader.h"
#include "core/model/JsonGold.h"

namespace cardhall {
namespace {

// The last channel ignores the configured maximum and gets kNoLimit, so that no player is too rich
// for every channel.
st_channelData readChannel(const Json& channel, int index, bool isLast) {
  return {.name = channel["name"].asString(),
          .index = index,
          .minGold = readGold(channel["minGold"]),
          .maxGold = isLast ? st_channelData::kNoLimit : readGold(channel["maxGold"]),
          .bets = readGoldList(channel["bets"]),
          .leafStart = channel["leafStart"].asInt(),
          .leafEnd = channel["leafEnd"].asInt(),
          .comission = channel["comission"].asInt(),
          .jackpotLevel = channel["jackpotLevel"].asInt(),
          .jackpot = readGold(channel["jackpot"])};
}

}  // namespace

void RoomVO::updateBySocketConfig(const SocketConfig& config) {
  const Json& source = config.channels;
  maxChanel = source["maxChannel"].asInt();
  maxLeaf = source["maxLeaf"].asInt();
  maxRoomPerChannel = source["maxRoomPerChannel"].asInt();
  maxUserPerChannel = source["maxUserPerChannel"].asInt();
  limitUser = source["limitUser"].asInt();
  updateTableTime = source["updateTableTime"].asInt();
  updateTopUserTime = source["updateTopUserTime"].asInt();
  timeCreateTableDelay = source["timeCreateTableDelay"].asInt();

  clearAllChanel();
  for (int index = 0; index < maxChanel; ++index) {
    const std::string key = std::to_string(index);
    // Stopping, and not skipping, keeps index and place equal. With a count of 6 and no entry "3",
    // channels 0 to 2 remain and findChannel(3) gives null.
    if (!source[key].isObject()) break;
    channels.push_back(readChannel(source[key], index, index == maxChanel - 1));
    channels.back().chankenh = readGoldList(config.channelBets[key]);
  }
}

st_channelData* RoomVO::findChannel(int index) {
  return index >= 0 && index < std::ssize(channels) ? &channels[static_cast<std::size_t>(index)] : nullptr;
}

void RoomVO::clearChanelData(int index) {
  if (st_channelData* channel = findChannel(index)) channel->tables.clear();
}

void RoomVO::sort(st_channelData& channel, bool (*comesFirst)(const st_Table&, const st_Table&)) {
  // Tables that compare equal keep their order, so sorting by id and then by stake leaves the
  // tables of one stake in id order.
  std::stable_sort(channel.tables.begin(), channel.tables.end(), comesFirst);
}

}  // namespace cardhall
