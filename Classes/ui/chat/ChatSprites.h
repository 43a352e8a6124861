// What appears over the seat of a player who chats. Both kinds go away by themselves.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace cardhall {

namespace EmoticonSpr {

inline constexpr int kCount = 20;

std::string getPicture(int id);
// Null for an id without a picture.
Ref<Node> getEmoticon(int id);

}  // namespace EmoticonSpr

namespace ChatTextSpr {

// `style` is the number of the bubble's picture.
Ref<Node> getChatText(std::string_view text, int style);

}  // namespace ChatTextSpr
}  // namespace cardhall
