// Curves that bend an action's time: each maps 0 to 0 and 1 to 1.
#pragma once

#include <functional>

namespace cardhall {

using Ease = std::function<float(float progress)>;

namespace ease {

// Power curves. A rate of 1 is linear.
Ease in(float rate);
Ease out(float rate);
Ease inOut(float rate);

Ease sineInOut();
// Overshoots a little and comes back.
Ease backOut();
Ease elasticOut(float period = 0.3F);
Ease elasticInOut(float period = 0.3F);
Ease bounceOut();
Ease bounceInOut();

}  // namespace ease
}  // namespace cardhall
