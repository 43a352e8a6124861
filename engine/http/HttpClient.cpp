#include "engine/http/HttpClient.h"

#include <atomic>
#include <cstdlib>
#include <future>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include <curl/curl.h>

#include "engine/base/Log.h"
#include "engine/scene/Scheduler.h"

namespace cardhall {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kConnectTimeoutSeconds = 10;
constexpr long kMaxRedirects = 5;
constexpr int kIdleWaitMilliseconds = 3'600'000;

// Those that the environment names, and this machine, which a proxy elsewhere cannot reach.
std::string hostsWithoutProxy() {
  const char* named = std::getenv("no_proxy");
  if (!named) named = std::getenv("NO_PROXY");
  const std::string others = named ? named : "";
  return others == "*" ? others : "localhost,127.0.0.0/8,::1," + others;
}

// libcurl guesses where a URL has no host: it would send "http:///path?secret" to a machine called "path".
bool namesHost(std::string_view url) {
  const std::size_t slashes = url.find("://");
  return slashes != std::string_view::npos && !url.substr(slashes).starts_with(":///");
}

// One request on its way.
class Transfer {
 public:
  using Completion = std::function<void(HttpResponse)>;

  Transfer(HttpRequest request, Completion completion)
      : request_(std::move(request)), completion_(std::move(completion)) {
    // Without a URL the transfer fails, as it should.
    if (namesHost(request_.url)) set(CURLOPT_URL, request_.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeout.count()));
    // When a reused connection dies, libcurl repeats the request unasked, and some requests move money.
    set(CURLOPT_FORBID_REUSE, 1L);
    set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
    set(CURLOPT_WRITEDATA, this);
    if (!request_.userAgent.empty()) set(CURLOPT_USERAGENT, request_.userAgent.c_str());
    if (request_.form) {
      set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.form->size()));
      set(CURLOPT_POSTFIELDS, request_.form->c_str());
    }
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() { curl_easy_cleanup(handle_); }

  CURL* handle() const { return handle_; }

  void finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    const bool isSucceed = result == CURLE_OK && status / 100 == 2;
    if (!isSucceed) {
      // The query is left out: it may carry a password or a token.
      log::warning("request to {} failed: {}", request_.url.substr(0, request_.url.find('?')),
                   result == CURLE_OK ? fmt::format("status {}", status) : curl_easy_strerror(result));
      body_.clear();
    }
    completion_({.isSucceed = isSucceed, .status = static_cast<int>(status), .body = std::move(body_)});
  }

 private:
  template <class Value>
  void set(CURLoption option, Value value) {
    curl_easy_setopt(handle_, option, value);
  }

  static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    if (self.body_.size() + count > self.request_.maxBodySize) return 0;
    self.body_.append(bytes, count);
    return count;
  }

  CURL* handle_ = curl_easy_init();
  HttpRequest request_;
  Completion completion_;
  std::string body_;
};

}  // namespace

// The thread that drives every transfer. It sleeps while there is none.
class HttpClient::Worker {
 public:
  Worker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    std::thread([this] { run(); }).detach();
  }

  // `completion` is called on the worker's thread.
  void add(HttpRequest request, Transfer::Completion completion) {
    ++sentCount_;
    ++pendingCount_;
    const std::lock_guard lock(arrivalsMutex_);
    arrivals_.push_back(std::make_unique<Transfer>(std::move(request), std::move(completion)));
    curl_multi_wakeup(multi_);
  }

  int getPendingCount() const { return pendingCount_; }
  std::int64_t getSentCount() const { return sentCount_; }

 private:
  [[noreturn]] void run() {
    for (;;) {
      startArrivals();
      int stillRunning = 0;
      curl_multi_perform(multi_, &stillRunning);
      finishCompleted();
      curl_multi_poll(multi_, nullptr, 0, kIdleWaitMilliseconds, nullptr);
    }
  }

  void startArrivals() {
    const std::lock_guard lock(arrivalsMutex_);
    for (auto& transfer : std::exchange(arrivals_, {})) {
      CURL* handle = transfer->handle();
      curl_multi_add_handle(multi_, handle);
      running_[handle] = std::move(transfer);
    }
  }

  void finishCompleted() {
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &remaining)) {
      CURL* handle = message->easy_handle;
      const CURLcode result = message->data.result;
      curl_multi_remove_handle(multi_, handle);
      running_.extract(handle).mapped()->finish(result);
      --pendingCount_;
    }
  }

  CURLM* multi_ = nullptr;
  std::atomic<int> pendingCount_ = 0;
  std::atomic<std::int64_t> sentCount_ = 0;
  std::mutex arrivalsMutex_;
  std::vector<std::unique_ptr<Transfer>> arrivals_;
  std::map<CURL*, std::unique_ptr<Transfer>> running_;
};

HttpClient::HttpClient() : worker_(std::make_unique<Worker>()) {}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, HttpCallback onResponse) {
  worker_->add(std::move(request), [onResponse = std::move(onResponse)](HttpResponse response) mutable {
    if (!onResponse) return;
    // The callback is moved on, not copied, so that whatever it holds is released on the main thread.
    Scheduler::getInstance().post(
        [callback = std::move(onResponse), response = std::move(response)] { callback(response); });
  });
}

HttpResponse HttpClient::sendAndWait(HttpRequest request) {
  const auto answer = make<std::promise<HttpResponse>>();
  auto arrival = answer->get_future();
  worker_->add(std::move(request), [answer](HttpResponse response) { answer->set_value(std::move(response)); });
  return arrival.get();
}

int HttpClient::getPendingCount() const { return worker_->getPendingCount(); }

std::int64_t HttpClient::getSentCount() const { return worker_->getSentCount(); }

std::string percentEncode(std::string_view text) {
  // To libcurl a length of zero means "up to the terminator".
  if (text.empty()) return {};
  const std::unique_ptr<char, void (*)(void*)> encoded(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  return encoded ? encoded.get() : "";
}

}  // namespace cardhall
