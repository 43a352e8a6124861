/*
 * Hands each social answer to the listeners connected under its callback id.
 */
#include "core/host/PlatformInterface.h"

#include "engine/base/Log.h"

namespace cardhall {
namespace {

constexpr int kNoCallback = 0;

}  // namespace

void PlatformInterface::unregisterDelegate(const Object* owner) {
  // An owner may be listening under several ids, so each signal is asked to drop it.
  for (auto& [callbackId, signal] : answers_) signal.disconnect(owner);
}

void PlatformInterface::CallFunctionName(int callbackId, const std::string& answer) {
  if (callbackId == kNoCallback) return log::debug("idx NO_CALL_BACK return");
  // An unknown id is ignored, without adding an entry.
  if (const auto found = answers_.find(callbackId); found != answers_.end()) found->second.emit(answer);
}

}  // namespace cardhall
