// A bare client for the sandbox's tests: real sockets, and none of the real client's framing or signing.
#pragma once

#include "sandbox/Sandbox.h"

namespace cardhall::test {

// "00 01 'a b' ff" is two bytes, the text between the quotes, and one more byte.
std::string bytes(std::string_view notation);

class GamePeer {
 public:
  struct Packet {
    MessageBuffer reader() const { return MessageBuffer(payload); }

    int command = 0;
    int error = 0;
    std::string payload;
  };

  GamePeer(sandbox::Sandbox& sandbox, const std::string& gameId);
  // Also logs in and asks for the game configuration, and takes those two answers.
  GamePeer(sandbox::Sandbox& sandbox, const std::string& gameId, const std::string& token);
  GamePeer(const GamePeer&) = delete;
  ~GamePeer();

  bool isConnected() const { return isConnected_; }

  void write(std::string_view raw);
  void send(int command, std::string_view notation = "");
  // These step the sandbox, without letting time pass, until the answer is there or the connection has ended.
  std::string read(std::size_t size);
  std::optional<Packet> next();
  // The next packet, which must have this command.
  Packet expect(int command);
  Packet ask(int command, std::string_view notation = "");
  // Everything sent so far. A ping marks the end.
  std::vector<Packet> drain();
  std::vector<int> drainCommands();

 private:
  sandbox::Sandbox& sandbox_;
  int socket_;
  bool isConnected_;
};

struct WebReply {
  Json json() const { return Json::parse(body); }

  int status = 0;
  std::string body;
};

// A GET, or with a form a POST.
WebReply fetch(const std::string& host, const std::string& target, const std::string& form = "");
std::string signedTarget(const std::string& path, std::map<std::string, std::string> parameters,
                         const std::string& secret);
// A signed request to the portal.
Json callPortal(const sandbox::Sandbox& sandbox, const std::string& path,
                const std::map<std::string, std::string>& parameters);

}  // namespace cardhall::test
