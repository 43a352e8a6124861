#include "ui/chat/ChatButton.h"

#include "core/media/SoundManager.h"
#include "ui/Stacking.h"
#include "ui/chat/ChatView.h"
#include "ui/widgets/ButtonUtil.h"

namespace cardhall {
namespace {

namespace art {
constexpr auto kChat = "contentUI/contentTL/play/play_chat.png";
}

}  // namespace

ChatButton::ChatButton() {
  const auto button =
      ButtonUtil::createButtonWithImage(art::kChat, color::kGrey, guarded(this, &ChatButton::onChatClick));
  button->setTouchArea(button->getContentSize() + Size{25, 10});
  addMenu(*this, priority::kTableButton)->addAt(button, anchor::kTopRight, {getWidth() - 5, getHeight()});
  chatView_ = addChild(ChatView::create());
}

void ChatButton::setEnabled(bool isEnabled) {
  setVisible(isEnabled);
  if (!isEnabled) chatView_->dismiss();
}

void ChatButton::onChatClick() {
  SoundManager::playButtonClick();
  chatView_->show();
}

}  // namespace cardhall
