/*
 * Runs a real HTTP server on a thread of its own, whose handlers look up scripted replies while
 * the test's thread changes them. One mutex guards the replies, the request log and the stop flag,
 * which both sides use. The destructor first wakes delayed handlers, then stops the server and
 * joins its thread. A separate helper pumps the client until no request leads to another.
 */
#include "tests/standins/ScriptedHttpServer.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "engine/http/HttpClient.h"
#include "engine/scene/Scheduler.h"
#include "tests/wire/WaitUntil.h"

namespace cardhall::test {

struct ScriptedHttpServer::State {
  void serve(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    requests.push_back({request.method, request.target, request.body, {request.params.begin(), request.params.end()}});
    // The query plays no part in the lookup: "/a?x=1" gets the reply for "/a". The reply is copied
    // because the wait below lets go of the mutex, and the test may replace the entry meanwhile.
    const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply{.status = 404};
    stopping.wait_for(lock, reply.delay, [this] { return isStopping; });

    response.status = reply.status;
    response.body = reply.body;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
  }

  std::mutex mutex;
  std::condition_variable stopping;
  bool isStopping = false;
  std::map<std::string, Reply> replies;
  std::vector<Request> requests;

  httplib::Server server;
  int port = 0;
  std::thread thread;
};

ScriptedHttpServer::ScriptedHttpServer() : state_(std::make_unique<State>()) {
  const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
    state_->serve(request, response);
  };
  state_->server.Get(".*", serve).Post(".*", serve);
  state_->port = state_->server.bind_to_any_port("127.0.0.1");
  state_->thread = std::thread([this] { state_->server.listen_after_bind(); });
  waitUntil("the web server listens", [this] { return state_->server.is_running(); });
}

ScriptedHttpServer::~ScriptedHttpServer() {
  {
    // Set under the mutex, so that a handler about to wait can't miss the wake-up and sleep out
    // its delay, which would hold up the join.
    const std::lock_guard lock(state_->mutex);
    state_->isStopping = true;
  }
  state_->stopping.notify_all();
  state_->server.stop();
  state_->thread.join();
}

std::string ScriptedHttpServer::host() const { return "127.0.0.1:" + std::to_string(state_->port); }

void ScriptedHttpServer::reply(const std::string& path, Reply reply) {
  const std::lock_guard lock(state_->mutex);
  state_->replies[path] = std::move(reply);
}

std::vector<ScriptedHttpServer::Request> ScriptedHttpServer::takeRequests() {
  const std::lock_guard lock(state_->mutex);
  return std::exchange(state_->requests, {});
}

void settleHttp() {
  const HttpClient& client = HttpClient::getInstance();
  std::int64_t sentBefore = 0;
  do {
    // Read before the tick: if 3 were sent and an answer's callback sends a fourth, 4 differs from
    // 3 and another round runs.
    sentBefore = client.getSentCount();
    waitUntil("every HTTP request is answered", [&client] { return client.getPendingCount() == 0; });
    Scheduler::getInstance().tick(0);
  } while (client.getSentCount() != sentBefore);
}

}  // namespace cardhall::test

// The server library is not instrumented, so ThreadSanitizer misses how it guards its statics and reports false races.
extern "C" [[gnu::visibility("default")]] const char* __tsan_default_suppressions() { return "race:libcpp-httplib"; }
