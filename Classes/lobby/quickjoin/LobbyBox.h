// The frame that the chat and the top players of the quick-join lobby share.
#pragma once

#include "engine/scene/Node.h"

namespace cardhall {

// With an icon and a caption in its header; anchored at its lower left corner.
Ref<Node> createLobbyBox(std::string_view icon, std::string_view captionKey);

}  // namespace cardhall
