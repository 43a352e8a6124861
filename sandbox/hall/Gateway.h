// The game server's sockets: one loopback port for each game, polled without ever blocking.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace cardhall::sandbox {

class Socket {
 public:
  virtual ~Socket() = default;

  // What has arrived since the last call.
  virtual std::string read() = 0;
  // What the system does not take at once goes out with later calls of read().
  virtual void write(std::string_view bytes) = 0;
  virtual void close() = 0;
  // False once either side has closed.
  virtual bool isOpen() const = 0;
};

class Gateway {
 public:
  struct Arrival {
    std::string gameId;
    std::unique_ptr<Socket> socket;
  };

  explicit Gateway(const std::vector<std::string>& gameIds);
  // Its sockets must be gone by now.
  ~Gateway();

  // 0 for a game that has none.
  int port(const std::string& gameId) const;
  // The connections made since the last call.
  std::vector<Arrival> accept();
  // The ports stay reserved while connections to them are refused.
  void setRefusing(bool isRefusing);

 private:
  struct Ports;
  std::unique_ptr<Ports> ports_;
};

}  // namespace cardhall::sandbox
