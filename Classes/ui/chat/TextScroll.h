// A chat log: "sender: text" lines, the newest at the bottom, that the player can scroll back through.
#pragma once

#include <string_view>

#include "engine/widgets/ScrollView.h"

namespace cardhall {

// Its anchor point counts for positioning.
class TextScroll : public ScrollView {
 public:
  // Older lines are forgotten, since a busy lobby talks for ever.
  static constexpr std::size_t kMaxLines = 200;
  // In characters; the rest of a text is cut off.
  static constexpr int kMaxTextLength = 300;

  static Ref<TextScroll> create(Size viewSize) { return make<TextScroll>(viewSize); }
  explicit TextScroll(Size viewSize);

  void addNewText(std::string_view name, std::string_view text);
  void onReset();

 private:
  Ref<Node> createLine(std::string_view name, std::string_view text) const;

  // The lines hang below its origin, and it rises as they come.
  Ref<Node> lines_;
};

}  // namespace cardhall
