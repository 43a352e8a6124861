/*
 * Each frame runs the posted work first and then steps the tickers; only the posted queue is
 * guarded by the mutex.
 */
#include "engine/scene/Scheduler.h"

namespace cardhall {

Ticker::~Ticker() { setTicking(false); }

void Ticker::setTicking(bool isTicking) {
  auto& tickers = Scheduler::getInstance().tickers_;
  if (isTicking) {
    tickers.add(*this, slot_);
  } else {
    tickers.remove(slot_);
  }
}

void Scheduler::post(Callback work) {
  const std::scoped_lock lock(postedMutex_);
  posted_.push_back(std::move(work));
}

void Scheduler::tick(float elapsed) {
  std::vector<Callback> due;
  {
    const std::scoped_lock lock(postedMutex_);
    // Taking the whole queue lets work run unlocked, so work that posts more does not deadlock;
    // the addition waits for the next frame.
    due.swap(posted_);
  }
  for (const Callback& work : due) work();
  tickers_.forEach([elapsed](Ticker& ticker) { ticker.tick(elapsed); });
}

}  // namespace cardhall
