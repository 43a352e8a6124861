// Local stand-ins for the operator's servers: two configuration hosts, the portal and the game server, on loopback.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "engine/storage/Json.h"
#include "sandbox/Options.h"
#include "sandbox/hall/Tables.h"
#include "sandbox/players/Account.h"

namespace cardhall::sandbox {

// The game server runs only within step(), on the caller's thread and clock. The web hosts answer by themselves, on
// threads of their own.
class Sandbox {
 public:
  // Listens when this returns. Throws std::runtime_error when it cannot, or cannot read its data.
  explicit Sandbox(Options options = {});
  ~Sandbox();

  // Serves the requests that have arrived, then lets the time pass. Never waits.
  void step(double seconds = 0);
  // The seconds by which step() has moved the clock on so far.
  double now() const;

  // What a client needs to find these servers.
  Json deployment() const;
  int port(const std::string& gameId) const;

  // All that follows is for tests. First, the players.

  struct Login {
    int userId = 0;
    std::string token;
  };
  // As if registered, with Accounts::kStartingGold and the welcome mail.
  Login createAccount(const std::string& name, const std::string& password = "secret");
  // A copy, with the cards that the player holds. These three throw std::out_of_range for an unknown id.
  Account account(int userId) const;
  Gold gold(int userId) const { return account(userId).gold; }
  // The client is not told.
  void setGold(int userId, Gold gold);
  // The same, for anything else of the account.
  void changeAccount(int userId, const std::function<void(Account&)>& change);
  // Moves the date without running any timer.
  void skipDays(int days);

  // The tables. A room or the mini game may be used between steps, while no portal request is under way.

  // Where the player sits, or is waited for; none otherwise.
  Room* room(int userId);
  void planNextTable(TablePlan plan);
  MiniGame* miniGame();

  // What has passed.

  // On the newest game connection. Both sides have caught up when the client's counts mirror these.
  struct Traffic {
    // How many there have been so far.
    int connections = 0;
    bool isOpen = false;
    std::size_t bytesSent = 0;
    std::size_t bytesReceived = 0;
    // The messages sent, as cut() counts them.
    int packetsSent = 0;
  };
  Traffic traffic() const;

  struct Packet {
    int command = 0;
    std::string payload;
  };
  // From every game connection, oldest first.
  std::vector<Packet> packets() const;
  std::vector<std::string> payloads(int command) const;

  // A portal request goes by its "method" parameter; the other web requests go by these names.
  static constexpr const char* kConfig = "config";
  static constexpr const char* kAlternateConfig = "alternate_config";
  static constexpr const char* kBatch = "batch";
  static constexpr const char* kAvatar = "avatar";
  // A remote avatar, under the name kAvatar.
  std::string avatarUrl() const;

  struct WebRequest {
    std::string method;
    std::string path;
    // Decoded.
    std::map<std::string, std::string> parameters;
  };
  // Oldest first; with a method, only those.
  std::vector<WebRequest> webRequests(std::string_view method = {}) const;
  // Of both kinds, so that the records of a long run stay small.
  void forgetRecords();

  // Faults of the web hosts. A request that meets one has no effect.

  enum class WebFault {
    None,
    // Status 500.
    Failing,
    // The connection ends without an answer, at once, so that no test waits in real time.
    Silent,
    // The beginning of a JSON object.
    Malformed,
    // "ec" -1, with kRefusal as the message.
    Refusing,
  };
  static constexpr const char* kRefusal = "Yêu cầu bị từ chối.";
  // Lasts until it is set to None.
  void setWebFault(const std::string& method, WebFault fault);
  void setConfigHostsDown(bool isPrimaryDown, bool isAlternateDown);
  // A slow host: the requests with that method take effect as they arrive, but each answer (or fault) is sent only
  // once step() has moved the clock on by `seconds`. Lasts until it is set to 0.
  void setWebDelay(const std::string& method, double seconds);
  struct HeldWebAnswers {
    // Served, and waiting for their time.
    int waiting = 0;
    // Sent on a limit of real time before their time came, which no test can repeat.
    int overdue = 0;
  };
  HeldWebAnswers heldWebAnswers() const;
  // Sends every answer that waits, and holds none back from now on.
  void releaseWebAnswers();

  // Replaces or adds one member of the remote configuration: setConfig({"info", "server", "BaCay"}, "").
  void setConfig(const std::vector<std::string>& path, const Json& value);
  enum class Gate { Open, Maintenance, OptionalUpdate };
  void setGate(Gate gate, const std::string& message, const std::string& url = "");

  void expireTokens();

  // Faults of the game server.

  void setRefusingConnections(bool isRefusing);
  // Requests are counted and recorded but not served, and nothing is sent. The games go on.
  void setSilent(bool isSilent);
  // The same for the requests with one command id.
  void setIgnored(int command, bool isIgnored = true);

  // These act on the newest connection.

  // Ends it without a word: now, or once it has been sent this many more packets.
  void cut(int afterPackets = 0);
  // The same for the next connection to open, from its first packet on.
  void cutNext(int afterPackets);
  // These two say why (37, 3201) and then end it.
  void kick(int reason);
  void closeWithNotice();
  // Even while silent.
  void send(const Message& message) { sendRaw(message.frame()); }
  void sendRaw(std::string_view bytes);

 private:
  struct Servers;
  std::unique_ptr<Servers> servers_;
};

}  // namespace cardhall::sandbox
