/*
 * Exchanges raw frames with the sandbox's game ports and HTTP requests with its web port. On the
 * game side read steps the sandbox until enough bytes arrive, and next, expect, ask and drain rest
 * on it. The web side does not step, so its answers have to come without the caller's help. Signed
 * requests are built by signedTarget and sent by fetch.
 */
#include "tests/sandbox/Peer.h"

#include <chrono>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include "sandbox/players/Secrets.h"

namespace cardhall::test {
namespace {

constexpr int kPing = 50;

bool connectTo(int socket, int port) {
  const int on = 1;
  setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  return connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

// Without the casts a byte from 0x80 up would be negative where char is signed; 80 05 has to give
// 32,773. The text must hold two bytes.
int twoBytes(std::string_view text) {
  return static_cast<unsigned char>(text[0]) << 8 | static_cast<unsigned char>(text[1]);
}

}  // namespace

std::string bytes(std::string_view notation) {
  std::string out;
  for (std::size_t at = 0; at < notation.size(); ++at) {
    if (notation[at] == '\'') {
      while (notation.at(++at) != '\'') out += notation[at];
    } else if (notation[at] != ' ') {
      // The two digits of a byte must touch: at++ here and the loop's own step pass both, so 03e9
      // becomes 03 and e9.
      out += static_cast<char>(std::stoi(std::string(notation.substr(at++, 2)), nullptr, 16));
    }
  }
  return out;
}

// socket_ is declared before isConnected_, so it is already open when connectTo uses it.
GamePeer::GamePeer(sandbox::Sandbox& sandbox, const std::string& gameId)
    : sandbox_(sandbox),
      socket_(socket(AF_INET, SOCK_STREAM, 0)),
      isConnected_(connectTo(socket_, sandbox.port(gameId))) {}

GamePeer::GamePeer(sandbox::Sandbox& sandbox, const std::string& gameId, const std::string& token)
    : GamePeer(sandbox, gameId) {
  EXPECT_EQ(ask(1, fmt::format("{:04x} '{}'", token.size(), token)).error, 0);
  ask(1004);
}

GamePeer::~GamePeer() { close(socket_); }

// MSG_NOSIGNAL lets a write to a closed connection fail quietly; SIGPIPE would end the whole test
// program.
void GamePeer::write(std::string_view raw) { ::send(socket_, raw.data(), raw.size(), MSG_NOSIGNAL); }

void GamePeer::send(int command, std::string_view notation) {
  const std::string payload = bytes(notation);
  write(bytes(fmt::format("90 {:04x} 01 {:04x}", payload.size() + 3, command)) + payload);
}

// Comes back short, perhaps empty, if the connection ends first. Ten seconds without the full
// answer throw instead, so a hang-up and a missing answer stay apart.
std::string GamePeer::read(std::size_t size) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  std::string arrived(size, '\0');
  std::size_t filled = 0;
  while (filled < size) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the sandbox does not answer");
    sandbox_.step();
    pollfd waiting{.fd = socket_, .events = POLLIN};
    if (poll(&waiting, 1, 1) <= 0) continue;
    const auto count = recv(socket_, arrived.data() + filled, size - filled, 0);
    if (count <= 0) break;
    filled += count;
  }
  return arrived.substr(0, filled);
}

// Reads frames with a two-byte length; longer ones, marked 98, need read. In the body 01 0001 00
// the command is 1, the error 0 and the payload empty.
std::optional<GamePeer::Packet> GamePeer::next() {
  const std::string header = read(3);
  if (header.size() < 3) return std::nullopt;
  const std::string body = read(twoBytes(header.substr(1)));
  return Packet{.command = twoBytes(body.substr(1)), .error = body.at(3), .payload = body.substr(4)};
}

GamePeer::Packet GamePeer::expect(int command) {
  // A closed connection becomes command -1, which fails the check below without throwing.
  Packet packet = next().value_or(Packet{.command = -1});
  EXPECT_EQ(packet.command, command);
  return packet;
}

GamePeer::Packet GamePeer::ask(int command, std::string_view notation) {
  send(command, notation);
  return expect(command);
}

// Answers come in order, so what arrives ahead of the ping's was sent before it. A closed
// connection ends the list too.
std::vector<GamePeer::Packet> GamePeer::drain() {
  send(kPing, "0001 20");
  std::vector<Packet> packets;
  for (auto packet = next(); packet && packet->command != kPing; packet = next()) packets.push_back(*packet);
  return packets;
}

std::vector<int> GamePeer::drainCommands() {
  std::vector<int> commands;
  for (const Packet& packet : drain()) commands.push_back(packet.command);
  return commands;
}

WebReply fetch(const std::string& host, const std::string& target, const std::string& form) {
  const int connection = socket(AF_INET, SOCK_STREAM, 0);
  EXPECT_TRUE(connectTo(connection, std::stoi(host.substr(host.find(':') + 1))));
  const std::string request = form.empty()
                                  ? fmt::format("GET {} HTTP/1.1\r\n\r\n", target)
                                  : fmt::format(
                                        "POST {} HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                                        "Content-Length: {}\r\n\r\n{}",
                                        target, form.size(), form);
  ::send(connection, request.data(), request.size(), MSG_NOSIGNAL);
  std::string reply;
  char chunk[4096];
  // Reads until the server closes the connection, so no length has to be parsed.
  for (ssize_t size = 0; (size = recv(connection, chunk, sizeof chunk, 0)) > 0;) reply.append(chunk, size);
  close(connection);
  return {std::stoi(reply.substr(reply.find(' '))), reply.substr(reply.find("\r\n\r\n") + 4)};
}

std::string signedTarget(const std::string& path, std::map<std::string, std::string> parameters,
                         const std::string& secret) {
  // insert leaves existing keys alone, so a caller's own sk wins over the empty one here.
  parameters.insert({{"k", secret}, {"call_id", "7"}, {"dv", "__box"}, {"os", "1"}, {"sk", ""}, {"v", "1"}});
  std::string target = "/mapi/" + path + '?';
  std::string base;
  // The map's order by key is the order of signing. The base takes raw values with nothing between
  // the pairs, the target percent-encodes each byte, and the secret k enters the base but is not
  // sent.
  for (const auto& [key, value] : parameters) {
    base += key + '=' + value;
    if (key == "k") continue;
    target += '&' + key + '=';
    for (const unsigned char letter : value) target += fmt::format("%{:02X}", letter);
  }
  return target + "&sig=" + sandbox::md5(base);
}

Json callPortal(const sandbox::Sandbox& sandbox, const std::string& path,
                const std::map<std::string, std::string>& parameters) {
  const Json deployment = sandbox.deployment();
  return fetch(deployment["webHost"].asString(), signedTarget(path, parameters, deployment["portalSecret"].asString()))
      .json();
}

}  // namespace cardhall::test
