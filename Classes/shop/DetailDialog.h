// The dialog that shows one card or mail: a text, an OK button, and a second button beside it that sends the card.
#pragma once

#include "ui/dialogs/DialogUtil.h"

namespace cardhall {

class Button;
class Label;

struct DetailDialogStyle {
  std::string_view frame;
  // Added to the picture's size.
  Size grow;
  std::string_view secondButton;
  // Of the buttons' lower edges.
  float okY = 20;
  float secondY = 20;
};

// It closes on a touch that ends outside the frame, and when a dialog opens over it.
class DetailDialog : public DialogUtil {
 public:
  // Hides the second button, and centres OK.
  void showOkOnly();

 protected:
  explicit DetailDialog(const DetailDialogStyle& style);

  // Called by the second button, which then closes the dialog.
  virtual void onSecondButton() = 0;

  const Ref<Label>& getText() const { return text_; }

 private:
  Ref<Button> ok_;
  Ref<Button> second_;
  Ref<Label> text_;
};

}  // namespace cardhall
