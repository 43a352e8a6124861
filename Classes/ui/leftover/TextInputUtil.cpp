#include "ui/leftover/TextInputUtil.h"

#include "core/config/ConfigLoader.h"
#include "ui/widgets/Fonts.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kField = "startProfile_btnNickname_D@2x.png";
constexpr std::string_view kFieldEditing = "startProfile_btnNickname_P@2x.png";
}  // namespace art

constexpr Size kSize{318, 54};
constexpr int kMaxLength = 100;

}  // namespace

TextInputUtil::TextInputUtil(std::string_view placeholder) {
  const float scale = ConfigLoader::getInstance().getContentScale();
  box_ = addAt(EditBox::create(kSize, art::kField), anchor::kBottomLeft, {});
  box_->setEditingBackground(art::kFieldEditing);
  box_->setFont(font::kRegular, 28 * scale);
  box_->setPlaceholder(placeholder);
  setCharacterLimit(kMaxLength);
  setSize(kSize * scale);

  box_->editingBegan.connect(this, [this] { box_->setText(""); });
  box_->editingEnded.connect(this, [this] {
    if (onTextInsert_) onTextInsert_();
  });
}

void TextInputUtil::setSize(Size size) {
  box_->setContentSize(size);
  Node::setContentSize(size + Size{2, 2});
}

void TextInputUtil::setTouchPriority(int priority) {
  Node::setTouchPriority(priority);
  box_->setTouchPriority(priority);
}

}  // namespace cardhall
