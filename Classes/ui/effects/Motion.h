// The movements that recur all over the hall.
#pragma once

#include "engine/actions/Actions.h"

namespace cardhall {

// Shows a panel and lets it spring from half its size to the whole.
void springIn(Node& panel);
// The same with the sound of a window opening.
void popIn(Node& panel);

// Clockwise.
ActionPtr spinForever(float secondsPerTurn);
// Up by `height` and down again, each in `seconds`.
ActionPtr bobForever(float seconds, float height);

}  // namespace cardhall
