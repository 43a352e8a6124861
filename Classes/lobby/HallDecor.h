// The parts that every full screen of the hall is dressed with.
#pragma once

#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace cardhall {

class Button;
class Node;
class NotifyMessage;

namespace hall {

// Covers the window.
void addBackdrop(Node& screen, int z = 0);
void addTopBar(Node& screen);

// An icon for the top left corner, in the middle of a larger area that takes its taps.
Ref<Button> addCornerButton(Node& menu, std::string_view icon, Vec2 topLeftOfArea, Callback callback);
// The two buttons in the middle of the top bar.
Ref<Button> addChargeButton(Node& menu, Callback callback);
Ref<Button> addExchangeButton(Node& menu, Callback callback);

// The band along the bottom edge, and the ticker that runs in it with the notices loaded so far.
void addTickerBand(Node& screen);
Ref<NotifyMessage> addTicker(Node& screen);

}  // namespace hall
}  // namespace cardhall
