// The count-downs of the Chan table: a fill that shrinks to nothing while it turns from green through yellow to red.
#pragma once

#include "engine/render/Sprite.h"

namespace cardhall {

class ProgressTimer;

struct ChanTimerLook {
  const char* background;
  const char* fill;
  bool isRing;
  float startPercent;  // Where every count-down begins.
};

class ChanTimerBar : public Sprite {
 public:
  // The default tag of the count-down action.
  static constexpr int kTag = 456;

  explicit ChanTimerBar(const ChanTimerLook& look);

  void addCompleteListener(Callback onComplete) { onComplete_ = std::move(onComplete); }
  // Runs the fill down over `seconds`, then calls the listener.
  void runTime(float seconds, int tag = kTag);
  void endTime();

  float getPercentage() const;
  // The colour of the fill at that percentage: green when full, yellow at half, red when empty.
  static Color colorAt(float percent);

 private:
  void update();

  Ref<ProgressTimer> fill_;
  float startPercent_;
  Callback onComplete_;
  int tag_ = kTag;
};

// A ring, on the player's own seat.
class CircleProgressbar : public ChanTimerBar {
 public:
  static Ref<CircleProgressbar> create() { return make<CircleProgressbar>(); }
  CircleProgressbar();
};

// A bar over a card.
class HorizonProgressbar : public ChanTimerBar {
 public:
  static Ref<HorizonProgressbar> create() { return make<HorizonProgressbar>(); }
  HorizonProgressbar();
};

}  // namespace cardhall
