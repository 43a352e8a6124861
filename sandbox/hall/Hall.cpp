/*
 * Turns connections into sessions and routes what they send. poll() takes in arrivals, passes each
 * request through screen and serve(), and logs out sessions that have closed. Before login only
 * hello, ping and login are answered; afterwards servePlayer() picks the mini game, the player's
 * room, the table list or the lobby. Time moves separately, through advance(). The account pointer
 * of a session marks it as logged in, and login() and logOut() are what change it here.
 */
#include "sandbox/hall/Hall.h"

#include "com/security/network/GameId.h"

namespace cardhall::sandbox {
namespace {

constexpr int kUnknownToken = 1;
constexpr int kLoggedInElsewhere = 1;

// Short enough that the timers of the rooms and of the mini game fire in their true order.
constexpr double kSliceSeconds = 0.05;

bool isForTable(int command) { return (command >= 3000 && command < 4000) || command == 9000; }
bool isForMiniGame(int command) { return command >= MiniGame::kFirstCommand && command <= MiniGame::kLastCommand; }

}  // namespace

// The members are built in the order of their declaration, and some need earlier ones: gameIds()
// reads options_, and lobby_ draws from dice_ and may set a timer on clock_. The mini game comes
// last because it is handed the whole hall; without a maker in the catalogue it stays null.
Hall::Hall(const Options& options, Accounts& accounts, Cashier& cashier, const Calendar& calendar)
    : options_(options),
      accounts_(accounts),
      calendar_(calendar),
      dice_(options.seed),
      gateway_(gameIds()),
      tables_(dice_.split()),
      lobby_(*this, accounts, cashier, options) {
  if (options.catalogue.makeMiniGame) miniGame_ = options.catalogue.makeMiniGame(*this);
}

std::vector<std::string> Hall::gameIds() const {
  std::vector<std::string> ids;
  for (const Game& game : options_.catalogue.games) ids.push_back(game.id);
  ids.emplace_back(game_id::kMiniGame);
  return ids;
}

// Null for a connection to the mini game's port, whose requests servePlayer() then leaves to the
// lobby.
const Game* Hall::gameOf(const Session& session) const {
  const std::vector<Game>& games = options_.catalogue.games;
  const auto found = std::ranges::find(games, session.gameId, &Game::id);
  return found == games.end() ? nullptr : &*found;
}

// A seat that is being kept in another game does not count.
Room* Hall::roomOf(const Session& session) const {
  Room* room = session.account ? tables_.roomOf(session.account->id) : nullptr;
  return room && room->game().id == session.gameId ? room : nullptr;
}

std::string Hall::gameIdOf(int userId) const {
  const Room* room = tables_.roomOf(userId);
  return room ? room->game().id : "";
}

// A separate list, so login() can log others out while walking it. The pointers hold until poll()
// erases closed sessions.
std::vector<Session*> Hall::online() const {
  std::vector<Session*> found;
  for (const auto& session : sessions_) {
    if (session->account) found.push_back(session.get());
  }
  return found;
}

void Hall::announceGold(const Account& account) const {
  const Room* room = tables_.roomOf(account.id);
  if (!room) return;
  Message notice(LobbyCommand::UpdateGoldFromMiniGame);
  room->broadcast(notice.int32(account.id).byte(room->seatOf(account.id)).int64(account.gold).int32(0));
}

void Hall::setSilent(bool isSilent) {
  isSilent_ = isSilent;
  for (const auto& session : sessions_) session->isMuted = isSilent;
}

// Cuts the time into slices, so 0.12 seconds run as 0.05, 0.05 and about 0.02. Zero or less does
// nothing.
void Hall::advance(double seconds) {
  for (; seconds > 0; seconds -= kSliceSeconds) {
    const double slice = std::min(seconds, kSliceSeconds);
    tables_.advance(slice);
    clock_.advance(slice);
  }
}

void Hall::poll() {
  for (Gateway::Arrival& arrival : gateway_.accept()) {
    newest_ = std::make_shared<Session>(arrival.gameId, std::move(arrival.socket));
    newest_->isMuted = isSilent_;
    // The exchange empties nextCut_, so that a single arrival uses it up.
    if (nextCut_) newest_->closeAfter(*std::exchange(nextCut_, std::nullopt));
    sessions_.push_back(newest_);
    ++connectionCount_;
  }
  for (const auto& session : sessions_) {
    for (Request& request : session->receive()) {
      // The screen is asked first and so sees requests even while the hall is silent.
      if ((!screen || screen(request)) && !isSilent_) serve(*session, request);
    }
    if (!session->isOpen()) logOut(*session);
  }
  // Erasing waits until the loop is over, as serving one session can close another. A session that
  // closed after its turn still has its account and stays until the next poll() has logged it out;
  // otherwise its seat would never hear of the disconnection.
  std::erase_if(sessions_, [](const auto& session) { return !session->isOpen() && !session->account; });
}

void Hall::serve(Session& session, Request& request) {
  switch (request.as<LobbyCommand>()) {
    case LobbyCommand::Hello: return session.send(Message(LobbyCommand::Hello).text("cardhall-sandbox"));
    case LobbyCommand::PingPong: return session.send(Message(LobbyCommand::PingPong).text(" "));
    case LobbyCommand::Login: return login(session, request.payload.getString());
    default:
      if (session.account) servePlayer(session, request);
  }
}

void Hall::servePlayer(Session& session, Request& request) {
  // Tested before the room and the game, so these commands work on any port. Without a mini game
  // they are dropped here.
  if (isForMiniGame(request.command)) {
    if (miniGame_) miniGame_->onRequest(session, request);
    return;
  }
  if (request.as<LobbyCommand>() == LobbyCommand::GetGameConfig) return sendGameConfig(session);

  Room* room = roomOf(session);
  if (room && isForTable(request.command)) return room->onRequest(room->seatOf(session.account->id), request);
  // The client believes itself at a table, and waits to be let go.
  if (request.as<TableCommand>() == TableCommand::UserExitRoom) return session.send(Message(LobbyCommand::LeftTable));

  const Game* game = gameOf(session);
  if (!game) return lobby_.onRequest(session, request);
  MessageBuffer& in = request.payload;
  switch (request.as<LobbyCommand>()) {
    case LobbyCommand::GetBetConfig:
      return session.send(
          Message(request.command).text(Tables::betConfig(*game, session.account->gold).dump()).text(""));
    case LobbyCommand::SelectChannel:
      // A number past the last channel selects the last one.
      session.channel = std::min(in.getByte(), Tables::kChannelCount - 1);
      return session.send(Message(request.command).byte(session.channel).byte(0).int64(0).int16(0));
    case LobbyCommand::RefreshTable: return tables_.list(session, *game);
    // A player who already sits in this game gets no second seat: the request is ignored without
    // an answer.
    case LobbyCommand::QuickJoin: return room ? void() : tables_.quickJoin(session, *game, in.getByte());
    case LobbyCommand::CreateTable: return room ? void() : tables_.create(session, *game, in);
    case LobbyCommand::JoinRoom: return tables_.join(session, *game, in.getInt());
    default: return lobby_.onRequest(session, request);
  }
}

// An unknown token leaves the account null, so the client may try again on the same connection.
// The other session of an account is logged out at once, not at its turn in poll(), so that its
// seat is marked as left before the new session takes the account over.
void Hall::login(Session& session, const std::string& token) {
  if (session.account) return;
  const auto account = accounts_.withToken(token);
  for (Session* other : online()) {
    if (other->account != account) continue;
    other->send(Message(LobbyCommand::Kick, kLoggedInElsewhere));
    other->close();
    logOut(*other);
  }
  session.account = account;
  session.send(Message(LobbyCommand::Login, account ? 0 : kUnknownToken));
}

// The configuration makes the client open its lobby, which a kept table must go on top of.
void Hall::sendGameConfig(Session& session) {
  Json::Members config = Tables::channelConfig();
  config.emplace_back("Shop_VI", Cashier::shopList());
  session.send(Message(LobbyCommand::GetGameConfig).text(Json::object(config).dump()));

  Room* room = roomOf(session);
  const int seat = room ? room->seatOf(session.account->id) : Room::kNoSeat;
  if (room && room->isAway(seat)) room->reconnect(seat, session);
}

// May be called twice, as for a kicked session that poll() then finds closed; the second call
// returns at once. The account is cleared last because roomOf() finds the seat through it.
void Hall::logOut(Session& session) {
  if (!session.account) return;
  if (Room* room = roomOf(session)) room->disconnect(room->seatOf(session.account->id));
  if (miniGame_) miniGame_->onClosed(session);
  session.account = nullptr;
}

}  // namespace cardhall::sandbox
