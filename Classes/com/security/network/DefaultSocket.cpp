#include "com/security/network/DefaultSocket.h"

#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/base/Object.h"

namespace cardhall {
namespace {

using Clock = std::chrono::steady_clock;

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

// getaddrinfo() cannot be called off, and a resolver that does not answer holds it for as long as it likes. It runs on
// a thread of its own that may outlive the wait, and that thread holds nothing but its own share of the answer and its
// own copy of the resolver, which are dropped with it.
std::optional<sockaddr_in> resolveBy(const Resolver& resolve, const std::string& host, int port,
                                     Clock::time_point deadline) {
  if (!std::in_range<std::uint16_t>(port)) return {};
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
  if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) == 1) return address;

  struct Lookup {
    std::mutex mutex;
    std::condition_variable isOver;
    std::optional<std::optional<in_addr>> found;
  };
  const auto lookup = std::make_shared<Lookup>();
  std::thread([lookup, resolve, host] {
    const auto found = resolve(host);
    const std::lock_guard lock(lookup->mutex);
    lookup->found = found;
    lookup->isOver.notify_one();
  }).detach();
  std::unique_lock lock(lookup->mutex);
  if (!lookup->isOver.wait_until(lock, deadline, [&] { return lookup->found.has_value(); })) {
    log::warning("The name {} took too long to look up", host);
    return {};
  }
  if (!*lookup->found) return {};
  address.sin_addr = **lookup->found;
  return address;
}

// With the linger on, close() waits until the peer has taken what is left to send, for as long as the linger lasts.
// This thread waits instead of the main one. It owns the descriptors that it is given and closes them in turn, so a
// burst of closings makes no more threads; a descriptor that waits for its turn goes on sending meanwhile.
class Closer {
 public:
  static Closer& getInstance() { return immortal<Closer>(); }

  void take(int handle) {
    {
      const std::lock_guard lock(mutex_);
      handles_.push_back(handle);
      if (!thread_.joinable()) thread_ = std::thread(&Closer::run, this);
    }
    hasHandles_.notify_one();
  }

 private:
  [[noreturn]] void run() {
    std::unique_lock lock(mutex_);
    while (true) {
      hasHandles_.wait(lock, [this] { return !handles_.empty(); });
      const int handle = handles_.front();
      handles_.pop_front();
      lock.unlock();
      close(handle);
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable hasHandles_;
  std::deque<int> handles_;
  std::thread thread_;  // Never joined: it waits for work until the process ends.
};

}  // namespace

std::optional<in_addr> systemResolver(const std::string& name) {
  const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(name.c_str(), nullptr, &hints, &found) != 0) return {};
  const in_addr address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
  freeaddrinfo(found);
  return address;
}

bool DefaultSocket::connectSocket(const std::string& host, int port) {
  handle_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  log::debug("connectSocket---hClientSocket:{}", handle_);
  if (handle_ < 0) {
    log::warning("Unable to init socket");
    return false;
  }
  // The lookup and the connect share one time limit.
  const auto deadline = Clock::now() + timeout_;
  const auto address = resolveBy(resolve_, host, port, deadline);
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
  if (!address) {
    log::warning("ERROR, no such host/n");
    return false;
  }
  // The time limit for writes also bounds connect().
  setOption(handle_, SOL_SOCKET, SO_SNDTIMEO, toTimeval(std::max(left, std::chrono::milliseconds(1))));
  const auto* peer = reinterpret_cast<const sockaddr*>(&*address);
  if (retryInterrupted([&] { return connect(handle_, peer, sizeof *address); }) < 0) {
    log::warning("Unable to connect to server ");
    return false;
  }
  setOption(handle_, SOL_SOCKET, SO_SNDTIMEO, toTimeval(timeout_));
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
  Closer::getInstance().take(std::exchange(handle_, -1));
}

}  // namespace cardhall
