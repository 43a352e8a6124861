// An HTTP server on a loopback port of the system's choosing, with threads of its own.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace cardhall::sandbox {

// From the query or the posted form, decoded.
using Parameters = std::map<std::string, std::string>;

struct WebAnswer {
  int status = 200;
  std::string body;
  // The connection ends where the body should begin.
  bool isDropped = false;
};

class WebServer {
 public:
  using Handler = std::function<WebAnswer(const std::string& path, const Parameters& parameters)>;

  // How many requests it serves at once: a handler that waits keeps one of them.
  static constexpr int kThreads = 8;

  // Listens when this returns. Throws std::runtime_error when it cannot.
  explicit WebServer(Handler handler);
  ~WebServer();

  // As "address:port".
  const std::string& host() const { return host_; }

 private:
  std::unique_ptr<httplib::Server> server_;
  std::string host_;
  std::thread thread_;
};

}  // namespace cardhall::sandbox
