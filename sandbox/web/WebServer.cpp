#include "sandbox/web/WebServer.h"

#include <httplib.h>

namespace cardhall::sandbox {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kContentType = "application/json; charset=utf-8";
constexpr std::size_t kMaxBodySize = 1 << 20;

void respond(const WebAnswer& answer, httplib::Response& response) {
  response.status = answer.status;
  if (answer.isDropped) {
    response.set_content_provider(1, kContentType, [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
  } else {
    response.set_content(answer.body, kContentType);
  }
}

}  // namespace

WebServer::WebServer(Handler handler) : server_(std::make_unique<httplib::Server>()) {
  const auto serve = [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
    respond(handler(request.path, {request.params.begin(), request.params.end()}), response);
  };
  server_->Get("/[a-z./]{1,40}", serve).Post("/mobile", serve);
  server_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  // A connection kept alive would hold a worker, and with it the shutdown, for seconds.
  server_->set_keep_alive_max_count(1).set_tcp_nodelay(true).set_payload_max_length(kMaxBodySize);
  // The default options allow two servers to be given the same port.
  server_->set_socket_options([](socket_t) {});

  const int port = server_->bind_to_any_port(kLoopback);
  if (port < 0) throw std::runtime_error("cannot listen on the loopback address");
  host_ = std::string(kLoopback) + ':' + std::to_string(port);
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // A request to stop is ignored until then.
  while (!server_->is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
  server_->stop();
  thread_.join();
}

}  // namespace cardhall::sandbox
