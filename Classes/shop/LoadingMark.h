// The wheel that the mail and news popups show while the portal is asked.
#pragma once

#include "engine/scene/Node.h"

namespace cardhall::loading_mark {

// Nothing happens when one is shown already.
void show(Node& parent, Vec2 center);
void hide(Node& parent);

}  // namespace cardhall::loading_mark
