// The ticker: notices that scroll from right to left, one after the other. A tap opens the one that is passing.
#pragma once

#include "core/model/MessageVO.h"
#include "engine/scene/Node.h"

namespace cardhall {

class Label;

// Anchored at its lower left corner; takes touches at priority::kTicker.
class NotifyMessage : public Node {
 public:
  static Ref<NotifyMessage> createNotifyMessage(std::vector<st_NotifyMessage> notices, float fontSize, Color color,
                                                Size viewSize) {
    return make<NotifyMessage>(std::move(notices), fontSize, color, viewSize);
  }
  NotifyMessage(std::vector<st_NotifyMessage> notices, float fontSize, Color color, Size viewSize);

  // Brings the current notice in from the right. Does nothing without notices, or while it is scrolling.
  void start();
  void stop();
  bool isScrolling() const;
  void setDataSource(std::vector<st_NotifyMessage> notices);

  bool touchBegan(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;

 private:
  void runText(std::size_t index);

  std::vector<st_NotifyMessage> notices_;
  std::size_t current_ = 0;
  Ref<Label> text_;
};

}  // namespace cardhall
