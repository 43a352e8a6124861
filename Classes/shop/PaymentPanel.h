// The shell that the card top-up and the award exchange share: the hall's header with its two tabs, a content node on
// the right, a table on the left, and the two ways out.
#pragma once

#include "engine/scene/Layer.h"

namespace cardhall {

class Button;
class EditBox;
class PaymentGuiDelegate;
class SelectBoxUtil;
struct st_Vendor;

class PaymentPanel : public Layer {
 public:
  // Which tab is the panel's own. The other tab replaces the panel by its sister on the same host.
  enum class Page { TopUp, Exchange };

  // The panel takes every touch that nothing above it takes.
  static constexpr int kTouchPriority = -2900;
  static constexpr int kControlPriority = kTouchPriority - 1;

 protected:
  // `host` may be null, for a panel shown alone.
  PaymentPanel(PaymentGuiDelegate* host, Page page);

  Node& content() const { return *content_; }
  Node& tableNode() const { return *tableNode_; }

  // Helpers for the controls of the content node, which lie one under the other at x = 980.
  Ref<SelectBoxUtil> addSelector(std::string_view captionKey, std::vector<st_Vendor> rows, float top, int z,
                                 int touchPriority);
  Ref<EditBox> addBox(std::string_view placeholderKey, float top);

  // The sister panel for the same host.
  virtual Ref<PaymentPanel> createOtherPage(PaymentGuiDelegate* host) = 0;

 private:
  void addHeader(Page page);
  void hide();
  void leave();
  void switchPage();

  PaymentGuiDelegate* host_;
  Ref<Node> content_;
  Ref<Node> tableNode_;
  Ref<Button> otherTab_;
  Ref<Button> back_;
};

}  // namespace cardhall
