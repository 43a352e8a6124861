/*
 * Plays the server's end of a connection from whichever thread calls it. Clients are accepted and
 * bytes read only inside `poll`, which `hasClient` runs. Sending and taking repeat that through
 * `waitUntil` and compare byte counts with the client's statistics to know when both sides are
 * level.
 */
#include "tests/wire/ScriptedPeer.h"

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "com/security/network/SocketEV.h"
#include "com/security/network/sPackage.h"
#include "tests/wire/WaitUntil.h"

namespace cardhall::test {
namespace {

ConnectionStatistics clientStatistics() { return SocketEV::getInstance().getStatistics(); }

}  // namespace

ScriptedPeer::ScriptedPeer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* name = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  // No port is set, so bind picks a free one and getsockname tells which.
  if (bind(listener_, name, size) < 0 || listen(listener_, SOMAXCONN) < 0 || getsockname(listener_, name, &size) < 0) {
    throw std::system_error(errno, std::generic_category(), "The scripted peer cannot listen");
  }
  port_ = ntohs(address.sin_port);
}

ScriptedPeer::~ScriptedPeer() {
  closeClient();
  close(listener_);
}

bool ScriptedPeer::hasClient() {
  poll();
  return client_ >= 0;
}

void ScriptedPeer::sendBytes(std::string_view bytes) {
  waitUntil("a client connects", [this] { return hasClient(); });
  bytesSent_ += bytes.size();
  waitUntil("the client has read everything", [&] {
    // The socket does not block, so long data goes out in pieces, and what was written is cut off
    // the front. MSG_NOSIGNAL turns a lost connection into an error instead of a signal that would
    // by default end the process.
    const auto written = ::send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (written > 0) bytes.remove_prefix(written);
    const auto client = clientStatistics();
    return client.bytesReceived == bytesSent_ || client.isLossQueued;
  });
}

std::string ScriptedPeer::takeBytes() {
  waitUntil("the client's bytes arrive",
            [this] { return !hasClient() || bytesReceived_ >= clientStatistics().bytesSent; });
  return std::exchange(inbox_, {});
}

std::vector<SentPacket> ScriptedPeer::takePackets() {
  sPackage stream;
  stream.append(takeBytes());
  std::vector<SentPacket> packets;
  while (const auto frame = stream.split()) packets.push_back(SentPacket::fromFrame(*frame));
  return packets;
}

void ScriptedPeer::cut() {
  if (!hasClient()) return;
  closeClient();
  const auto& client = SocketEV::getInstance();
  waitUntil("the client notices the cut", [&] { return client.getStatistics().isLossQueued; });
}

void ScriptedPeer::poll() {
  readAvailable();
  // The old client's bytes were read just before, so they stay in the inbox when a newer client
  // takes its place.
  for (int next = 0; (next = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
    closeClient();
    client_ = next;
    // Both counts are compared with the client's statistics for its current connection, so they
    // start again with each one.
    bytesSent_ = bytesReceived_ = 0;
    const int isOn = 1;
    setsockopt(client_, IPPROTO_TCP, TCP_NODELAY, &isOn, sizeof isOn);
    readAvailable();
  }
}

void ScriptedPeer::readAvailable() {
  std::array<char, 4096> buffer;
  while (client_ >= 0) {
    const auto count = recv(client_, buffer.data(), buffer.size(), 0);
    // EAGAIN only means that there is nothing more for now; 0 or another error means that the
    // client is gone.
    if (count < 0 && errno == EAGAIN) return;
    if (count <= 0) return closeClient();
    inbox_.append(buffer.data(), count);
    bytesReceived_ += count;
  }
}

void ScriptedPeer::closeClient() {
  if (client_ >= 0) close(std::exchange(client_, -1));
}

}  // namespace cardhall::test
