// HTTP and HTTPS requests, carried out side by side on a thread of their own and answered on the main thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Object.h"

namespace cardhall {

struct HttpRequest {
  std::string url;
  // With a form the request is a POST, otherwise a GET.
  std::optional<std::string> form;
  std::string userAgent;
  std::chrono::milliseconds timeout = std::chrono::seconds(30);
  std::size_t maxBodySize = std::size_t{4} << 20;
};

struct HttpResponse {
  // The whole body arrived, with a 2xx status.
  bool isSucceed = false;
  // 0 when no server answered.
  int status = 0;
  // Empty unless the request succeeded.
  std::string body;
};

using HttpCallback = std::function<void(const HttpResponse&)>;

class HttpClient {
 public:
  static HttpClient& getInstance() { return immortal<HttpClient>(); }

  // `onResponse`, which may be empty, is called exactly once, in a later frame.
  void send(HttpRequest request, HttpCallback onResponse);
  void get(std::string url, HttpCallback onResponse) { send({.url = std::move(url)}, std::move(onResponse)); }

  // Holds up the calling thread until the answer is there.
  HttpResponse sendAndWait(HttpRequest request);

  // The requests whose answers have not yet been posted to the scheduler.
  int getPendingCount() const;
  // Every request so far, answered or not.
  std::int64_t getSentCount() const;

 private:
  friend HttpClient& immortal<HttpClient>();
  class Worker;

  HttpClient();
  ~HttpClient();

  std::unique_ptr<Worker> worker_;
};

// For a query or a form: every byte but letters, digits and "-._~" becomes "%XX".
std::string percentEncode(std::string_view text);

}  // namespace cardhall
