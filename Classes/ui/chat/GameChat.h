// The part of a table's view that shows each chat line and emoticon over the seat of its sender.
#pragma once

#include <array>
#include <map>
#include <string_view>

#include "engine/base/Object.h"

namespace cardhall {

class GameProfile;

// Which bubble picture goes with each screen position; the local player's is position 0.
struct BubbleStyles {
  constexpr int at(int position) const { return position >= 0 && position < count ? styles[position] : fallback; }

  std::array<int, 9> styles{};
  int count = 0;
  int fallback = 0;
};

// Tien Len, Sam, Mau Binh and Phom.
inline constexpr BubbleStyles kCommonBubbles{.styles = {3, 1, 1, 2, 3, 1}, .count = 6, .fallback = 0};
// Ba Cay and Xoc Dia.
inline constexpr BubbleStyles kBaCayBubbles{.styles = {3, 1, 1, 2, 2, 4}, .count = 6, .fallback = 2};
inline constexpr BubbleStyles kLiengBubbles{.styles = {3, 2, 4, 2, 3, 1}, .count = 6, .fallback = 2};
// For nine seats, though the Xoc Dia table itself speaks with Ba Cay's.
inline constexpr BubbleStyles kXocDiaBubbles{.styles = {3, 1, 3, 1, 1, 1, 1, 4, 4}, .count = 9, .fallback = 2};

class GameChat {
 public:
  // Null empties the chair, and so does the widget's end.
  void setChatSeat(int chair, GameProfile* profile);

  // Nothing shows for an empty or unknown chair.
  void sendMessageToUser(int chair, int position, std::string_view text, const BubbleStyles& styles = kCommonBubbles);
  void sendEmoticonToUser(int chair, int id);

 private:
  GameProfile* findChatSeat(int chair) const;

  std::map<int, Handle<GameProfile>> profileChats_;
};

}  // namespace cardhall
