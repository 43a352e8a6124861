// The channels and tables of the game server, and why the player last left one.
#pragma once

#include <string>
#include <vector>

#include "com/security/network/Gold.h"

namespace cardhall {

struct SocketConfig;

// One row of a channel's table list.
struct st_Table {
  // Shown as id + 1.
  int id = 0;
  int playerCount = 0;
  int seatCount = 0;
  int mode = 0;
  std::string name;
  Gold stake = 0;
};

// A channel groups the tables for players of similar wealth.
struct st_channelData {
  static constexpr Gold kNoLimit = -1;

  // As last listed by the server.
  std::vector<st_Table> tables;
  std::string name;
  int index = 0;
  Gold minGold = 0;
  Gold maxGold = kNoLimit;
  std::vector<Gold> bets;
  int leafStart = 0;
  int leafEnd = 0;
  int comission = 0;
  int jackpotLevel = 0;
  Gold jackpot = 0;
  // The channel's entry in the server's "chankenh" lists.
  std::vector<Gold> chankenh;
};

struct RoomVO {
  // Values of outRoomReason. Others are a table's own kick reasons.
  static constexpr int kNoReason = -2;
  static constexpr int kConnectionLost = 3;
  // The server's kick reasons 0 to 6 are stored from here up.
  static constexpr int kFirstServerKick = 11;
  static constexpr int kClosedByClient = 20;

  static inline int outRoomReason = kNoReason;

  static inline std::vector<st_channelData> channels;
  static inline int maxChanel = 6;
  static inline int maxLeaf = 34;
  static inline int maxRoomPerChannel = 100;
  static inline int maxUserPerChannel = 450;
  static inline int limitUser = 400;
  static inline int updateTableTime = 5;
  static inline int updateTopUserTime = 5;
  static inline int timeCreateTableDelay = 10;

  // Takes the limits and rebuilds the channels. They end before the first one that the server counts but leaves out.
  static void updateBySocketConfig(const SocketConfig& config);

  // Null when there is no such channel; good until the channels are rebuilt.
  static st_channelData* findChannel(int index);
  // Empties a channel's table list.
  static void clearChanelData(int index);
  static void clearAllChanel() { channels.clear(); }

  static void sortByIdInc(st_channelData& channel) { sort(channel, compareIdIncr); }
  static void sortByIdDesc(st_channelData& channel) { sort(channel, compareIdDesc); }
  static void sortByStakeInc(st_channelData& channel) { sort(channel, compareStakeIncr); }
  static void sortByStakeDesc(st_channelData& channel) { sort(channel, compareStakeDesc); }
  static void sortByPlayersInc(st_channelData& channel) { sort(channel, comparePlayersIncr); }
  static void sortByPlayersDesc(st_channelData& channel) { sort(channel, comparePlayersDesc); }

  static bool compareIdIncr(const st_Table& a, const st_Table& b) { return a.id < b.id; }
  static bool compareIdDesc(const st_Table& a, const st_Table& b) { return a.id > b.id; }
  static bool compareStakeIncr(const st_Table& a, const st_Table& b) { return a.stake < b.stake; }
  static bool compareStakeDesc(const st_Table& a, const st_Table& b) { return a.stake > b.stake; }
  static bool comparePlayersIncr(const st_Table& a, const st_Table& b) { return a.playerCount < b.playerCount; }
  static bool comparePlayersDesc(const st_Table& a, const st_Table& b) { return a.playerCount > b.playerCount; }

 private:
  static void sort(st_channelData& channel, bool (*comesFirst)(const st_Table&, const st_Table&));
};

}  // namespace cardhall
