/*
 * Runs the game hall on the caller's thread and two web servers on threads of their own, all on
 * one set of accounts. step() drives the hall: it serves waiting game requests, moves the date and
 * the clock, and lets due web answers go. A web request passes through webHandler() to serve(),
 * which records it, applies the fault set for its name, or hands it to the portal. One mutex
 * guards what both sides use; it is not recursive, so a method that calls another locking one must
 * not hold it.
 */
#include "sandbox/Sandbox.h"

#include <mutex>
#include <set>
#include <stdexcept>

#include "sandbox/hall/Hall.h"
#include "sandbox/players/Secrets.h"
#include "sandbox/web/HeldAnswers.h"
#include "sandbox/web/Portal.h"
#include "sandbox/web/RemoteConfig.h"

namespace cardhall::sandbox {
namespace {

constexpr std::string_view kConfigPath = "/cp/info.php";
constexpr std::string_view kAvatarPath = "/avatar.png";
// A picture of two by two pixels, as a player's own avatar would be.
constexpr std::string_view kAvatarPicture{
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08\x06\x00\x00"
    "\x00\x72\xb6\x0d\x24\x00\x00\x00\x11\x49\x44\x41\x54\x78\x9c\x63\x50\x68\x78\xf0\x1f\x84\x19\x60\x0c\x00\x53\xf4"
    "\x09\xfd\x6e\xf2\x41\xde\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    74};
constexpr std::string_view kBatchPath = "/mobile";
constexpr double kSaveSeconds = 1;

// Builds a new object and leaves the given one alone, calling itself for one name of the path at a
// time. For {"info", "server"} it rebuilds "info" with a new "server", then the root with that
// "info". The old member is dropped first, since appending alone would leave two of one name; its
// content is still read from the untouched object.
Json withMember(const Json& object, std::span<const std::string> path, const Json& value) {
  if (path.empty()) return value;
  Json::Members members = object.members();
  std::erase_if(members, [&](const auto& member) { return member.first == path.front(); });
  members.emplace_back(path.front(), withMember(object[path.front()], path.subspan(1), value));
  return Json::object(members);
}

// The name under which a request is recorded and meets its fault or delay. The path decides first,
// so a "method" parameter counts only on the remaining paths; without one the name is empty.
std::string methodOf(const std::string& path, const Parameters& parameters, const char* configName) {
  if (path == kConfigPath) return configName;
  if (path == kBatchPath) return Sandbox::kBatch;
  if (path == kAvatarPath) return Sandbox::kAvatar;
  return parameters.contains("method") ? parameters.at("method") : "";
}

}  // namespace

// The web threads hold the lock for each request; the caller holds it to touch anything that they use.
struct Sandbox::Servers {
  explicit Servers(Options settings) : options(std::move(settings)) {
    // The web servers already listen here, since members are built before this body runs. A
    // request that comes early waits for the lock until the configuration is there.
    const std::lock_guard lock(mutex);
    config = remoteConfig(web.host(), hall);
    hall.screen = [this](const Request& request) {
      // Recorded before the test, so that an ignored request still shows in packets().
      if (options.keepsRecords) packets.push_back({request.command, std::string(request.payload.getData())});
      return !ignored.contains(request.command);
    };
    keepSaving();
  }

  // Saves now and sets the timer for the next save. The hall's clock runs it, not real time: moved
  // on by 3 seconds at once, it saves three times.
  void keepSaving() {
    accounts.save();
    hall.clock().after(kSaveSeconds, [this] { keepSaving(); });
  }

  WebServer::Handler webHandler(const char* configName) {
    return [this, configName](const std::string& path, const Parameters& parameters) {
      std::unique_lock lock(mutex);
      const std::string method = methodOf(path, parameters, configName);
      WebAnswer answer = serve({method, path, parameters});
      // The request has already taken effect; only its answer waits. With the clock at 10 and a
      // delay of 3, it is due at 13, whatever is set for the method afterwards.
      if (webDelays.contains(method)) holds.wait(lock, hall.clock().now() + webDelays.at(method));
      return answer;
    };
  }

  // The caller holds the lock. A request is recorded before its fault is looked up, and a fault
  // returns before the portal is reached, so the request shows in webRequests() but changes no
  // account. After the portal, the accounts are saved before the answer leaves, without waiting
  // for the timer.
  WebAnswer serve(const WebRequest& request) {
    if (options.keepsRecords) webRequests.push_back(request);
    switch (webFaults.contains(request.method) ? webFaults.at(request.method) : WebFault::None) {
      case WebFault::Failing: return {.status = 500};
      case WebFault::Silent: return {.isDropped = true};
      case WebFault::Malformed: return {.body = R"({"ec":0,"da":{"g":)"};
      case WebFault::Refusing: return {.body = Portal::failure(Portal::Code::Refused, kRefusal).dump()};
      case WebFault::None: break;
    }
    if (request.path == kConfigPath) return {.body = config.dump()};
    if (request.path == kAvatarPath) return {.body = std::string(kAvatarPicture)};
    const Json answer = portal.serve(request.path, request.parameters);
    accounts.save();
    return {.body = answer.dump()};
  }

  Account& account(int userId) {
    const auto found = accounts.withId(userId);
    if (!found) throw std::out_of_range("no such account");
    return *found;
  }

  std::mutex mutex;
  // The order counts, as members are built from top to bottom: those from the calendar to the
  // portal are each made from ones above them.
  const Options options;
  Calendar calendar{options.startTime};
  Accounts accounts{options.dataDir, options.passwordRounds};
  Cashier cashier{accounts, calendar};
  Hall hall{options, accounts, cashier, calendar};
  Portal portal{accounts, cashier, hall};
  Json config;
  const std::string purchaseSigningKey = randomHex(32);

  std::vector<Packet> packets;
  std::vector<WebRequest> webRequests;
  std::map<std::string, WebFault> webFaults;
  std::map<std::string, double> webDelays;
  HeldAnswers holds;
  std::set<int> ignored;

  // Last, so that their threads start after the rest and stop before it.
  WebServer web{webHandler(kConfig)};
  // Answers like the first one, but its configuration request goes by another name, so that a
  // fault or a delay can strike one host's and spare the other's.
  WebServer alternateWeb{webHandler(kAlternateConfig)};
};

Sandbox::Sandbox(Options options) : servers_(std::make_unique<Servers>(std::move(options))) {}

Sandbox::~Sandbox() {
  // Released at the end of this body, before servers_ is destroyed, so that web threads still
  // waiting for it can finish.
  const std::lock_guard lock(servers_->mutex);
  // The web servers wait for their threads as they stop.
  servers_->holds.releaseAll();
  servers_->accounts.save();
}

// Requests are served at the old time. The date moves before the hall, so its timers already see
// the date at the end of the step, and held answers go last, by the new clock.
void Sandbox::step(double seconds) {
  const std::lock_guard lock(servers_->mutex);
  servers_->hall.poll();
  servers_->calendar.advance(seconds);
  servers_->hall.advance(seconds);
  servers_->holds.advance(servers_->hall.clock().now());
}

double Sandbox::now() const {
  const std::lock_guard lock(servers_->mutex);
  return servers_->hall.clock().now();
}

std::string Sandbox::avatarUrl() const { return "http://" + servers_->web.host() + std::string(kAvatarPath); }

Json Sandbox::deployment() const {
  return Json::object({{"configHost", servers_->web.host()},
                       {"alternateConfigHost", servers_->alternateWeb.host()},
                       {"webHost", servers_->web.host()},
                       {"portalSecret", servers_->portal.secret()},
                       {"purchaseSigningKey", servers_->purchaseSigningKey},
                       {"sandbox", true}});
}

int Sandbox::port(const std::string& gameId) const { return servers_->hall.port(gameId); }

Sandbox::Login Sandbox::createAccount(const std::string& name, const std::string& password) {
  const std::lock_guard lock(servers_->mutex);
  Account& account = servers_->cashier.openAccount(name, name);
  servers_->accounts.setPassword(account, password);
  return {account.id, Accounts::issueToken(account)};
}

Account Sandbox::account(int userId) const {
  const std::lock_guard lock(servers_->mutex);
  return servers_->account(userId);
}

void Sandbox::setGold(int userId, Gold gold) {
  const std::lock_guard lock(servers_->mutex);
  servers_->account(userId).gold = gold;
}

void Sandbox::changeAccount(int userId, const std::function<void(Account&)>& change) {
  const std::lock_guard lock(servers_->mutex);
  change(servers_->account(userId));
}

void Sandbox::skipDays(int days) {
  const std::lock_guard lock(servers_->mutex);
  servers_->calendar.advance(double{Calendar::kSecondsPerDay} * days);
}

Room* Sandbox::room(int userId) {
  const std::lock_guard lock(servers_->mutex);
  return servers_->hall.tables().roomOf(userId);
}

void Sandbox::planNextTable(TablePlan plan) { servers_->hall.tables().planNext(std::move(plan)); }

MiniGame* Sandbox::miniGame() { return servers_->hall.miniGame(); }

Sandbox::Traffic Sandbox::traffic() const {
  const Session* session = servers_->hall.newest();
  if (!session) return {};
  return {servers_->hall.connectionCount(), session->isOpen(), session->bytesSent(), session->bytesReceived(),
          session->messagesSent()};
}

// Takes no lock, nor does payloads(): the hall adds packets within step(), on the caller's thread,
// while webRequests is filled by the web threads.
std::vector<Sandbox::Packet> Sandbox::packets() const { return servers_->packets; }

std::vector<std::string> Sandbox::payloads(int command) const {
  std::vector<std::string> found;
  for (const Packet& packet : servers_->packets) {
    if (packet.command == command) found.push_back(packet.payload);
  }
  return found;
}

std::vector<Sandbox::WebRequest> Sandbox::webRequests(std::string_view method) const {
  const std::lock_guard lock(servers_->mutex);
  std::vector<WebRequest> found = servers_->webRequests;
  // An empty method keeps them all, so requests without a name are found only in the full list.
  std::erase_if(found, [&](const WebRequest& request) { return !method.empty() && request.method != method; });
  return found;
}

void Sandbox::forgetRecords() {
  const std::lock_guard lock(servers_->mutex);
  servers_->packets.clear();
  servers_->webRequests.clear();
}

void Sandbox::setWebFault(const std::string& method, WebFault fault) {
  const std::lock_guard lock(servers_->mutex);
  servers_->webFaults[method] = fault;
}

void Sandbox::setConfigHostsDown(bool isPrimaryDown, bool isAlternateDown) {
  setWebFault(kConfig, isPrimaryDown ? WebFault::Failing : WebFault::None);
  setWebFault(kAlternateConfig, isAlternateDown ? WebFault::Failing : WebFault::None);
}

void Sandbox::setWebDelay(const std::string& method, double seconds) {
  const std::lock_guard lock(servers_->mutex);
  // An answer already waiting keeps its time. The old delay goes first, as emplace() would not
  // replace it.
  servers_->webDelays.erase(method);
  if (seconds > 0) servers_->webDelays.emplace(method, seconds);
}

Sandbox::HeldWebAnswers Sandbox::heldWebAnswers() const {
  const std::lock_guard lock(servers_->mutex);
  return {servers_->holds.waiting(), servers_->holds.overdue()};
}

void Sandbox::releaseWebAnswers() {
  const std::lock_guard lock(servers_->mutex);
  servers_->holds.releaseAll();
}

void Sandbox::setConfig(const std::vector<std::string>& path, const Json& value) {
  const std::lock_guard lock(servers_->mutex);
  servers_->config = withMember(servers_->config, path, value);
}

void Sandbox::setGate(Gate gate, const std::string& message, const std::string& url) {
  setConfig({"m"}, Json::object({{"m", static_cast<int>(gate)}, {"msg", message}, {"l", url}}));
}

void Sandbox::expireTokens() {
  const std::lock_guard lock(servers_->mutex);
  for (const auto& account : servers_->accounts.all()) account->tokenHash.clear();
}

void Sandbox::setRefusingConnections(bool isRefusing) { servers_->hall.gateway().setRefusing(isRefusing); }

void Sandbox::setSilent(bool isSilent) { servers_->hall.setSilent(isSilent); }

void Sandbox::setIgnored(int command, bool isIgnored) {
  servers_->ignored.erase(command);
  if (isIgnored) servers_->ignored.insert(command);
}

void Sandbox::cut(int afterPackets) {
  if (Session* session = servers_->hall.newest()) session->closeAfter(afterPackets);
}

void Sandbox::cutNext(int afterPackets) { servers_->hall.cutNext(afterPackets); }

void Sandbox::kick(int reason) {
  // Sent first, since cut() ends the connection at once and the reason travels over the same one.
  // Without a connection both do nothing.
  send(Message(LobbyCommand::Kick, reason));
  cut();
}

void Sandbox::closeWithNotice() {
  send(Message(LobbyCommand::CloseConnection));
  cut();
}

void Sandbox::sendRaw(std::string_view bytes) {
  if (Session* session = servers_->hall.newest()) session->sendRaw(bytes);
}

}  // namespace cardhall::sandbox
