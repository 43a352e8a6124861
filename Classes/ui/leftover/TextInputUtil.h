// An edit box for a nickname, which starts empty at every edit. No screen uses it at present.
#pragma once

#include "engine/widgets/EditBox.h"

namespace cardhall {

class TextInputUtil : public Node {
 public:
  static Ref<TextInputUtil> create(std::string_view placeholder) { return make<TextInputUtil>(placeholder); }
  explicit TextInputUtil(std::string_view placeholder);

  // Called once for each edit, however it ended.
  void setOnTextInsertCallBackFunc(Callback callback) { onTextInsert_ = std::move(callback); }
  std::string getText() const { return box_->getText(); }

  void setSize(Size size);
  void setCharacterLimit(int characters) { box_->setMaxLength(characters); }
  void setTouchPriority(int priority) override;

 private:
  Ref<EditBox> box_;
  Callback onTextInsert_;
};

}  // namespace cardhall
