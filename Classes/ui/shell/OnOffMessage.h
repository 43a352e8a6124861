// Status notes such as "waiting for players", of which one shows under each key, and the dots that blink after them.
#pragma once

#include <map>
#include <string>

#include "engine/scene/Node.h"

namespace cardhall {

enum class DotSize { Normal, Small };

// A note belongs to its parent: when its screen goes, its key is free again.
class OnOffMessage {
 public:
  static OnOffMessage& getIns() { return immortal<OnOffMessage>(); }

  // Each of these takes the place of the note under that key.
  void onMessage(Node& parent, std::string_view key, const Ref<Node>& note, Vec2 position);
  void onMessage(Node& parent, std::string_view key, std::string_view text, float fontSize, Color color, Vec2 position);
  // The note is scaled to 0.7 and followed by three blinking dots.
  void onMessageWithLoading(Node& parent, std::string_view key, const Ref<Node>& note, Vec2 position, Vec2 dotOffset);
  void onMessageWithLoading(Node& parent, std::string_view key, std::string_view text, float fontSize, Color color,
                            Vec2 position);

  // Only adds the dots, from the node's lower right corner on. Nothing is stored.
  static void onMessageWithLoading(Node& node, Vec2 dotOffset, DotSize size);
  // A banner that slides down from the top of the window.
  static void onNotifyMessage(std::string_view text);

  void offMessages(std::string_view key);
  bool checkMessageAvailable(std::string_view key) const;

 private:
  std::map<std::string, Handle<Node>, std::less<>> notes_;
};

}  // namespace cardhall
