/*
 * Stacks a scrolling log over an input line inside the shared lobby box. Return in the input line
 * and the send button both end in send(), which passes the text to the server and empties the
 * line. Sending does not write to the log, which is filled through addChat().
 */
#include "lobby/quickjoin/LobbyChatLayout.h"

#include "com/security/network/SocketEV.h"
#include "engine/widgets/EditBox.h"
#include "lobby/LobbyRequests.h"
#include "lobby/quickjoin/LobbyBox.h"
#include "ui/Kit.h"
#include "ui/chat/TextScroll.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kIcon = "contentUI/common/login/icon-chat.png";
constexpr std::string_view kInput = "contentUI/common/login/chat_bg.png";
constexpr std::string_view kSend = "contentUI/common/login/chat_send.png";
}  // namespace art

constexpr int kInputPriority = -2000;

}  // namespace

LobbyChatLayout::LobbyChatLayout() {
  const Size size = addChild(createLobbyBox(art::kIcon, "c_m41"))->getContentSize();
  // A box of 330 by 500 gives a log of 310 by 370 from height 65 to 435, clear of the input line
  // and the header.
  log_ = addAt(TextScroll::create(size - Size{20, 130}), anchor::kBottomLeft, {14, 65});

  input_ = addAt(EditBox::create({234, 46}, art::kInput), anchor::kBottomLeft, {17, 14});
  input_->setFont(font::kMedium, 30);
  input_->setMaxLength(TextScroll::kMaxTextLength);
  input_->setTouchPriority(kInputPriority);
  input_->returned.connect(this, &LobbyChatLayout::send);

  addMenu(*this)->addAt(
      ButtonUtil::createButtonWithImage(art::kSend, color::kGrey, guarded(this, &LobbyChatLayout::send)),
      anchor::kBottomLeft, {252, 14});
}

void LobbyChatLayout::addChat(std::string_view sender, std::string_view text) { log_->addNewText(sender, text); }

void LobbyChatLayout::send() {
  const std::string text = input_->getText();
  // An empty line sends nothing.
  if (text.empty()) return;
  sendToServer(CmdSendChatAll(text));
  input_->setText("");
}

}  // namespace cardhall
