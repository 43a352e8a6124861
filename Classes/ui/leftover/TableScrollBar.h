// A bar of two caps and a stretched middle, as long as the share of a table that is in view. No screen uses it at
// present.
#pragma once

#include "engine/scene/Node.h"

namespace cardhall {

class ScrollView;

class TableScrollBar : public Node {
 public:
  TableScrollBar(std::string_view startPicture, std::string_view middlePicture, std::string_view endPicture);

  void setTableView(const Ref<ScrollView>& table);
  void setMinWidth(float width);

 private:
  void layOut();

  Ref<Node> start_;
  Ref<Node> middle_;
  Ref<Node> end_;
  Handle<ScrollView> table_;
  float minWidth_ = 50;
};

}  // namespace cardhall
