/*
 * Counts down the seconds of silence from the server on a one-second timer. A rewind restores the
 * full limit, the last third sends a ping at each tick, and at the end the delegate, if there is
 * one, is told. The limit comes from start() or setDelegate(), whichever ran last.
 */
#include "com/security/network/DisconnectDetector.h"

#include "com/security/network/SocketEV.h"
#include "engine/base/Log.h"

namespace cardhall {
namespace {

constexpr float kFirstLimit = 40;
constexpr float kTickInterval = 1;

}  // namespace

DisconnectDetectorDelegate::~DisconnectDetectorDelegate() {
  auto& detector = DisconnectDetector::getInstance();
  // A newer screen may have taken over already, and it must stay the delegate.
  if (detector.delegate_ == this) detector.removeDelegate();
}

void DisconnectDetectorDelegate::onDisconnect() {
  log::warning("connection has been lost.");
  SocketEV::getInstance().onDisconnected();
}

void DisconnectDetector::start() {
  if (isRunning()) return;
  remaining_ = limit_ = kFirstLimit;
  timer_.start(kTickInterval, [this](float elapsed) { tick(elapsed); });
}

void DisconnectDetector::rewind() {
  if (isRunning()) remaining_ = limit_;
}

void DisconnectDetector::setDelegate(DisconnectDetectorDelegate* delegate) {
  delegate_ = delegate;
  remaining_ = limit_ = static_cast<float>(delegate->getWaitTime());
}

// With a limit of 40, pings start at about 13 left, after 27 silent seconds.
void DisconnectDetector::tick(float elapsed) {
  remaining_ -= elapsed;
  if (remaining_ <= kClockTolerance) {
    // With no delegate, nothing else would stop the timer.
    stop();
    onTimeOut();
  } else if (remaining_ < limit_ / 3 - kClockTolerance) {
    sendToServer(CmdSendPingPong(" "));
  }
}

void DisconnectDetector::onTimeOut() {
  if (delegate_) delegate_->onDisconnect();
  log::debug("Disconnected");
}

}  // namespace cardhall
