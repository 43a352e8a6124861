/*
 * Accepts clients on one loopback port per game and wraps each connection as a non-blocking
 * Socket. While listening, every acceptor has an asynchronous wait pending, whose handler puts the
 * new socket into arrivals. Those handlers run only while accept() polls the io_context, on the
 * caller's thread, so arrivals needs no lock. Refusing swaps the listening acceptors for bound
 * ones that do not listen.
 */
#include "sandbox/hall/Gateway.h"

#include <array>
#include <map>
#include <utility>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

namespace cardhall::sandbox {
namespace {

using asio::ip::tcp;

// A client that leaves this much unread is given up.
constexpr std::size_t kMaxBacklog = 32 << 20;

class TcpSocket : public Socket {
 public:
  explicit TcpSocket(tcp::socket socket) : socket_(std::move(socket)) {
    asio::error_code error;
    socket_.set_option(tcp::no_delay(true), error);
    socket_.non_blocking(true, error);
    closeOn(error);
  }

  // Takes at most 32'768 bytes a call and leaves the rest for the next. With nothing to read, the
  // error is would_block and the size 0, so the result is empty and the socket stays open.
  std::string read() override {
    flush();
    std::array<char, 1 << 15> chunk;
    asio::error_code error;
    const std::size_t size = socket_.read_some(asio::buffer(chunk), error);
    closeOn(error);
    return {chunk.data(), size};
  }

  void write(std::string_view bytes) override {
    unsent_ += bytes;
    flush();
    if (unsent_.size() > kMaxBacklog) close();
  }

  void close() override {
    asio::error_code ignored;
    socket_.shutdown(tcp::socket::shutdown_send, ignored);
    socket_.close(ignored);
  }

  bool isOpen() const override { return socket_.is_open(); }

 private:
  void flush() {
    if (unsent_.empty()) return;
    asio::error_code error;
    unsent_.erase(0, socket_.write_some(asio::buffer(unsent_), error));
    closeOn(error);
  }

  void closeOn(asio::error_code error) {
    if (error && error != asio::error::would_block) close();
  }

  tcp::socket socket_;
  std::string unsent_;
};

}  // namespace

struct Gateway::Ports {
  // Port 0 lets the system choose.
  void bind(tcp::acceptor& acceptor, std::uint16_t port) {
    acceptor.open(tcp::v4());
    acceptor.set_option(tcp::acceptor::reuse_address(true));
    acceptor.bind({asio::ip::address_v4::loopback(), port});
  }

  void awaitNext(const std::string& gameId) {
    acceptors.at(gameId).async_accept([this, gameId](asio::error_code error, tcp::socket socket) {
      // Closing an acceptor ends its wait with this error; listen() starts the next one.
      if (error == asio::error::operation_aborted) return;
      if (!error) arrivals.push_back({gameId, std::make_unique<TcpSocket>(std::move(socket))});
      if (!isRefusing) awaitNext(gameId);
    });
  }

  void listen() {
    for (auto& [gameId, acceptor] : acceptors) {
      acceptor.listen();
      awaitNext(gameId);
    }
  }

  // A socket cannot stop listening, so a fresh one takes its port.
  void stopListening() {
    for (auto& [gameId, acceptor] : acceptors) {
      // Read before close(), after which there is no endpoint to ask.
      const std::uint16_t port = acceptor.local_endpoint().port();
      acceptor.close();
      bind(acceptor, port);
    }
  }

  // Declared first and so destroyed last, since the acceptors and the sockets in arrivals use it.
  asio::io_context io;
  std::map<std::string, tcp::acceptor> acceptors;
  std::vector<Arrival> arrivals;
  bool isRefusing = false;
};

Gateway::Gateway(const std::vector<std::string>& gameIds) : ports_(std::make_unique<Ports>()) {
  // The ids must differ, because open() throws on an acceptor that is already open.
  for (const std::string& gameId : gameIds) {
    tcp::acceptor& acceptor = ports_->acceptors.emplace(gameId, ports_->io).first->second;
    ports_->bind(acceptor, 0);
  }
  ports_->listen();
}

Gateway::~Gateway() = default;

int Gateway::port(const std::string& gameId) const {
  const auto found = ports_->acceptors.find(gameId);
  return found == ports_->acceptors.end() ? 0 : found->second.local_endpoint().port();
}

std::vector<Gateway::Arrival> Gateway::accept() {
  // poll() leaves the io_context stopped once no wait is pending, as happens while refusing, and a
  // stopped one runs no handlers.
  ports_->io.restart();
  ports_->io.poll();
  return std::exchange(ports_->arrivals, {});
}

void Gateway::setRefusing(bool isRefusing) {
  if (std::exchange(ports_->isRefusing, isRefusing) == isRefusing) return;
  isRefusing ? ports_->stopListening() : ports_->listen();
}

}  // namespace cardhall::sandbox
