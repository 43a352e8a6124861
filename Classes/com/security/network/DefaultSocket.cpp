#include "com/security/network/DefaultSocket.h"

#include <cerrno>
#include <cstdint>
#include <optional>
#include <utility>

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/Log.h"

namespace cardhall {
namespace {

constexpr linger kLinger{.l_onoff = 1, .l_linger = 4};

template <class Call>
int retryInterrupted(Call call) {
  while (true) {
    const auto result = call();
    if (result >= 0 || errno != EINTR) return static_cast<int>(result);
  }
}

template <class Value>
bool setOption(int handle, int level, int option, const Value& value) {
  return setsockopt(handle, level, option, &value, sizeof value) == 0;
}

timeval toTimeval(std::chrono::milliseconds time) {
  return {.tv_sec = time.count() / 1000, .tv_usec = time.count() % 1000 * 1000};
}

std::optional<sockaddr_in> resolve(const std::string& host, int port) {
  const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (!std::in_range<std::uint16_t>(port) || getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return {};
  auto address = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
  freeaddrinfo(found);
  address.sin_port = htons(port);
  return address;
}

}  // namespace

bool DefaultSocket::connectSocket(const std::string& host, int port) {
  handle_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  log::debug("connectSocket---hClientSocket:{}", handle_);
  if (handle_ < 0) {
    log::warning("Unable to init socket");
    return false;
  }
  const auto address = resolve(host, port);
  if (!address) {
    log::warning("ERROR, no such host/n");
    return false;
  }
  // The time limit for writes also bounds connect().
  setOption(handle_, SOL_SOCKET, SO_SNDTIMEO, toTimeval(timeout_));
  const auto* peer = reinterpret_cast<const sockaddr*>(&*address);
  if (retryInterrupted([&] { return connect(handle_, peer, sizeof *address); }) < 0) {
    log::warning("Unable to connect to server ");
    return false;
  }
  // Every write is a whole frame, and a player is waiting for its answer.
  setOption(handle_, IPPROTO_TCP, TCP_NODELAY, 1);
  log::debug("{}", setOption(handle_, SOL_SOCKET, SO_LINGER, kLinger) ? "Option DONE!!" : "Option Error");
  return true;
}

int DefaultSocket::readData(std::span<char> buffer) {
  return retryInterrupted([&] { return recv(handle_, buffer.data(), buffer.size(), 0); });
}

int DefaultSocket::sendData(std::string_view bytes) {
  return retryInterrupted([&] { return send(handle_, bytes.data(), bytes.size(), MSG_NOSIGNAL); });
}

void DefaultSocket::shutdownSocket() { shutdown(handle_, SHUT_RDWR); }

void DefaultSocket::closeSocket() {
  if (handle_ < 0) return;
  log::debug("closeSocket---hClientSocket:{}", handle_);
  close(std::exchange(handle_, -1));
}

}  // namespace cardhall
