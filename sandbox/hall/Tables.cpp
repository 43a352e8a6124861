#include "sandbox/hall/Tables.h"

#include <utility>

#include "sandbox/players/Account.h"

namespace cardhall::sandbox {
namespace {

struct Channel {
  const char* name;
  int firstLevel;
  int endLevel;
};

constexpr Channel kChannels[Tables::kChannelCount] = {
    {"Tập sự", 0, 3}, {"Bình dân", 3, 5}, {"Cao thủ", 5, 7}, {"Đại gia", 7, 9}};

constexpr const char* kTableNames[] = {"Vào chơi cho vui", "Giao lưu học hỏi", "Đánh nhanh thắng nhanh",
                                       "Cao thủ mời vào",  "Vui là chính",     "Thử vận may"};

// The client asks for three bets before it offers a table.
constexpr int kBetsToEnterChannel = 3;
constexpr int kLastMode = 2;

constexpr int kQuickJoinRefused = 1;
enum CreateRefusal { kCannotCreate = 1, kTooPoorToCreate = 3 };
enum JoinRefusal { kTableFull = 1, kNoSuchTable = 3, kTooPoorToJoin = 6 };

bool isOffered(const Game& game, int level) {
  return game.makeReferee && level >= 0 && level < std::ssize(Tables::kBets);
}

bool canAfford(const Session& session, const Game& game, Gold bet) {
  return session.account->gold >= game.goldNeeded(bet);
}

// The table list numbers counting cards and winner takes all the other way round from the table itself.
int listedMode(int mode) { return mode == 0 ? 0 : 3 - mode; }

}  // namespace

Json::Members Tables::channelConfig() {
  Json::Members config = {{"maxChannel", kChannelCount}, {"maxLeaf", kChannelCount},  {"maxRoomPerChannel", 100},
                          {"maxUserPerChannel", 450},    {"limitUser", 400},          {"updateTableTime", 5},
                          {"updateTopUserTime", 5},      {"timeCreateTableDelay", 10}};
  Json::Members openChannels;
  for (int index = 0; const Channel& channel : kChannels) {
    const std::span bets(kBets + channel.firstLevel, kBets + channel.endLevel);
    config.emplace_back(std::to_string(index), Json::object({{"name", channel.name},
                                                             {"minGold", bets.front() * kBetsToEnterChannel},
                                                             {"maxGold", INT32_MAX},
                                                             {"bets", Json::arrayOf(bets)},
                                                             {"leafStart", index},
                                                             {"leafEnd", index},
                                                             {"comission", 0},
                                                             {"jackpotLevel", 0},
                                                             {"jackpot", 0}}));
    openChannels.emplace_back(std::to_string(index++), Json::array({0, 1, 2, 3}));
  }
  return {{"Channel", Json::object(config)}, {"chankenh", Json::object(openChannels)}};
}

Json Tables::betConfig(const Game& game, Gold gold) {
  Json::Elements status;
  for (const Gold bet : kBets) status.emplace_back(gold >= game.goldNeeded(bet) ? 1 : 0);
  return Json::object({{"status", Json::array(status)}, {"ver", 1}, {"bets", Json::arrayOf(std::span(kBets))}});
}

void Tables::advance(double seconds) {
  for (const auto& room : rooms_) room->advance(seconds);
  std::erase_if(rooms_, [](const auto& room) { return room->isDeserted(); });
}

Room* Tables::roomOf(int userId) const {
  for (const auto& room : rooms_) {
    if (room->seatOf(userId) != Room::kNoSeat) return room.get();
  }
  return nullptr;
}

std::vector<Room*> Tables::roomsAt(const Game& game, int level) const {
  std::vector<Room*> found;
  for (const auto& room : rooms_) {
    if (&room->game() == &game && room->bet() == kBets[level]) found.push_back(room.get());
  }
  return found;
}

Room& Tables::open(const Game& game, TableSettings settings) {
  settings.id = nextId_++;
  if (settings.name.empty()) settings.name = dice_.pick(kTableNames);
  return *rooms_.emplace_back(std::make_unique<Room>(game, std::move(settings), dice_.split()));
}

void Tables::openFor(Session& session, const Game& game, TableSettings settings) {
  const TablePlan plan = std::exchange(plan_, {}).value_or(TablePlan{});
  settings.mode = plan.mode.value_or(settings.mode);
  settings.company = std::min(game.seats, plan.bots.value_or(game.seats) + 1);
  Room& room = open(game, std::move(settings));
  room.presetDeal(plan.deal);
  if (plan.runningFor) {
    room.startWithBots(plan.seat);
    room.advance(*plan.runningFor);
  }
  seat(session, room, plan.seat);
}

void Tables::seat(Session& session, Room& room, int preferredSeat) {
  const int userId = session.account->id;
  if (Room* otherGame = roomOf(userId)) otherGame->abandon(otherGame->seatOf(userId));
  room.seat(session, preferredSeat);
}

void Tables::quickJoin(Session& session, const Game& game, int level) {
  if (!isOffered(game, level) || !canAfford(session, game, kBets[level])) {
    return session.send(Message(LobbyCommand::QuickPlayResult).byte(kQuickJoinRefused).byte(0));
  }
  for (Room* room : roomsAt(game, level)) {
    if (!plan_ && room->canSeat(session.account->id)) return seat(session, *room);
  }
  openFor(session, game, {.bet = kBets[level], .mode = game.modeAt(level)});
}

void Tables::create(Session& session, const Game& game, MessageBuffer& in) {
  const auto refuse = [&](CreateRefusal why) { session.send(Message(LobbyCommand::CreateTable).byte(why).int64(0)); };
  const Channel& channel = kChannels[session.channel];
  const std::string name = in.getString();
  const int level = channel.firstLevel + in.getByte();
  const int mode = in.getByte();
  if (level >= channel.endLevel || !isOffered(game, level) || mode > kLastMode) return refuse(kCannotCreate);
  if (!canAfford(session, game, kBets[level])) return refuse(kTooPoorToCreate);
  openFor(session, game, {.name = name, .bet = kBets[level], .mode = game.modes.size() > 1 ? mode : game.modes[0]});
}

void Tables::join(Session& session, const Game& game, int tableId) {
  const auto refuse = [&](JoinRefusal why) { session.send(Message(LobbyCommand::JoinRoomResult).byte(why)); };
  const auto found = std::ranges::find(rooms_, tableId, &Room::id);
  if (found == rooms_.end() || &(*found)->game() != &game) return refuse(kNoSuchTable);
  Room& room = **found;
  if (!canAfford(session, game, room.bet())) return refuse(kTooPoorToJoin);
  if (!room.canSeat(session.account->id)) return refuse(kTableFull);
  seat(session, room);
}

// Bots open a table at every level that has none, so that there is always something to join.
void Tables::list(Session& session, const Game& game) {
  const Channel& channel = kChannels[session.channel];
  std::vector<Room*> rooms;
  for (int level = channel.firstLevel; level < channel.endLevel && isOffered(game, level); ++level) {
    if (roomsAt(game, level).empty()) {
      open(game, {.bet = kBets[level], .mode = game.modeAt(level), .company = game.seats}).startWithBots(0);
    }
    std::ranges::copy(roomsAt(game, level), std::back_inserter(rooms));
  }
  session.send(Message(LobbyCommand::RefreshTable)
                   .list(rooms, [](Message& out, Room* room) { out.int32(room->id()); })
                   .list(rooms, [](Message& out, Room*) { out.byte(0); })
                   .list(rooms, [](Message& out, Room* room) { out.byte(room->seatedCount()); })
                   .list(rooms, [](Message& out, Room* room) { out.byte(room->seatCount()); })
                   .list(rooms, [](Message& out, Room* room) { out.byte(listedMode(room->mode())); })
                   .list(rooms, [](Message& out, Room* room) { out.text(room->name()); })
                   .list(rooms, [](Message& out, Room* room) { out.int64(room->bet()); })
                   .list(rooms, [](Message& out, Room*) { out.int32(0); })
                   .list(rooms, [](Message& out, Room*) { out.flag(false); }));
}

}  // namespace cardhall::sandbox
