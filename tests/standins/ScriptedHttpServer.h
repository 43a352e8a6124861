// A web server on loopback that answers as the test tells it to and remembers what it was asked.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace cardhall::test {

class ScriptedHttpServer {
 public:
  struct Request {
    std::string method;
    // The path and the query, as they were sent.
    std::string target;
    std::string body;
    // Of the query and the form, decoded.
    std::map<std::string, std::string> params;
  };

  struct Reply {
    std::string body;
    int status = 200;
    std::string location;
    // Real time, cut short when the server goes.
    std::chrono::seconds delay{};
  };

  ScriptedHttpServer();
  ~ScriptedHttpServer();

  // "127.0.0.1:port".
  std::string host() const;
  std::string url(const std::string& path) const { return "http://" + host() + path; }

  // For every request to `path` from now on. Other paths answer 404.
  void reply(const std::string& path, Reply reply);
  void reply(const std::string& path, std::string body) { reply(path, Reply{.body = std::move(body)}); }

  // The requests since this was last asked.
  std::vector<Request> takeRequests();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Delivers the answer to every HTTP request under way, and to those that the answers cause. No time passes.
void settleHttp();

}  // namespace cardhall::test
