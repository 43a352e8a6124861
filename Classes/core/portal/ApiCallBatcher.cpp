/*
 * Queues calls until the batch is full or a quiet spell passes, then posts them as one form. Both
 * ways end in sendBatch(int), which empties the queue and stops the timer.
 */
#include "core/portal/ApiCallBatcher.h"

#include <fmt/core.h>

#include "core/config/Deployment.h"
#include "core/model/UserVO.h"
#include "engine/http/HttpClient.h"

namespace cardhall {
namespace {

constexpr std::size_t kFullBatch = 10;
constexpr float kQuietTime = 4;

}  // namespace

void ApiCallBatcher::addCall(std::string_view functionName, Json::Elements params) {
  calls_.push_back(Json::object({{"functionName", functionName}, {"params", Json::array(std::move(params))}}));
  if (calls_.size() < kFullBatch) {
    // Each further call starts the wait anew.
    timer_.startOnce(kQuietTime, [this] { sendBatch(); });
  } else {
    sendBatch();
  }
}

void ApiCallBatcher::sendBatch() { sendBatch(UserVO::userId); }

void ApiCallBatcher::sendBatch(int userId) {
  if (calls_.empty()) return;
  HttpRequest request;
  request.url = fmt::format("http://{}/mobile", Deployment::current().webHost);
  request.form = fmt::format("u={}&a={}&p={}&r={:d}&o={}", userId, percentEncode(UserVO::accessCode),
                             percentEncode(Json::array(calls_).dump()), isFirstRequest_, UserVO::os);
  HttpClient::getInstance().send(std::move(request), {});
  // Batches for user 0 do not use up the first-request mark: users 0, 7, 7 in turn send r as 1, 1,
  // 0.
  if (userId != 0) isFirstRequest_ = false;
  clear();
}

void ApiCallBatcher::clear() {
  calls_.clear();
  timer_.stop();
}

}  // namespace cardhall
