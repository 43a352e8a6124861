// Collects named calls and posts them to the web host together. Their answers are of no use to the client.
#pragma once

#include <string_view>

#include "engine/scene/Timer.h"
#include "engine/storage/Json.h"

namespace cardhall {

class ApiCallBatcher {
 public:
  // The batch leaves with its tenth call, or four seconds after its latest.
  void addCall(std::string_view functionName, Json::Elements params);
  // Sends what is waiting now, for the player signed in, or for the player with that user id.
  void sendBatch();
  void sendBatch(int userId);
  // Drops what is waiting.
  void clear();

 private:
  Json::Elements calls_;
  Timer timer_;
  bool isFirstRequest_ = true;
};

}  // namespace cardhall
