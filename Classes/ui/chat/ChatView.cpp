/*
 * Runs the chat panel's life: built once and hidden, slid in by show(), and slid out by close() or
 * removed at once by dismiss(). Taps on a strip and the send button meet in sendAndClose(), which
 * sends the message and closes the panel. The flag isOpen_ gates sending, while visibility lasts
 * until the slide out has ended.
 */
#include "ui/chat/ChatView.h"

#include "com/security/network/SocketEV.h"
#include "com/security/network/TableMessages.h"
#include "core/media/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/EditBox.h"
#include "ui/Stacking.h"
#include "ui/chat/ChatTableView.h"
#include "ui/chat/ChatText.h"
#include "ui/cheat/CheatEngine.h"
#include "ui/widgets/ButtonUtil.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/TabUtil.h"

namespace cardhall {
namespace {

namespace art {
constexpr auto kDimmer = "contentUI/common/chat/darkBg.png";
constexpr auto kPanel = "contentUI/common/chat/chat_bg.png";
constexpr auto kEmoticonTab = "contentUI/common/chat/icon_emo.png";
constexpr auto kEmoticonTabOn = "contentUI/common/chat/icon_emochon.png";
constexpr auto kPhraseTab = "contentUI/common/chat/icon_text.png";
constexpr auto kPhraseTabOn = "contentUI/common/chat/icon_textchon.png";
constexpr auto kField = "contentUI/common/chat/feetback_edit.png";
constexpr auto kSend = "contentUI/common/chat/send.png";
constexpr auto kClose = "contentUI/common/chat/button_down.png";
}  // namespace art

constexpr int kTouchPriority = -199;
constexpr int kDimmerZ = -123;
constexpr int kEmoticonTabIndex = 0;
constexpr float kSlideSeconds = 0.2F;
constexpr Vec2 kOutOfReach{10000, 10000};

}  // namespace

ChatView::ChatView() : OnTopObjectUtil(kTouchPriority) {
  const auto dimmer = addAt(Sprite::create(art::kDimmer), anchor::kBottomLeft, {}, kDimmerZ);
  // The dimmer is stretched to the full width; the lower limit of 1 avoids a division by zero for
  // a picture without width.
  dimmer->setScaleX(getWidth() / std::max(dimmer->getWidth(), 1.F));

  // The panel's picture only gives it its size.
  panel_ = addChild(Sprite::create(art::kPanel));
  // Just below the screen's lower edge, where the first slide in begins.
  panel_->place(anchor::kBottomLeft, {0, -panel_->getHeight()});
  panel_->setOpacity(0);

  addTabs();
  addTextField();
  addButtons();
  hide();
}

void ChatView::addTabs() {
  const auto tabs = panel_->addChild(TabViewUtil::create());
  const auto addTab = [&](ChatTableView::Mode mode, std::string_view picture, std::string_view selectedPicture) {
    const auto tab = make<TabUtil>(picture, selectedPicture);
    tabs->addTab(tab);
    return tab->getArea()->addChild(ChatTableView::create(mode, guarded(this, &ChatView::sendAndClose)));
  };
  emoticons_ = addTab(ChatTableView::Mode::Emoticons, art::kEmoticonTab, art::kEmoticonTabOn);
  phrases_ = addTab(ChatTableView::Mode::Phrases, art::kPhraseTab, art::kPhraseTabOn);
  // Strips start without cells, so the first tab has to be filled by hand; later changes come
  // through onTabSelected().
  emoticons_->setEnable(true);

  tabs->setTabGap(15);
  tabs->setTabPosition({20, 177});
  tabs->getMenu()->setTouchPriority(priority::kChatControl);
  // Connected once both strips exist, because the handler uses both.
  tabs->tabSelected.connect(this, &ChatView::onTabSelected);
}

void ChatView::addTextField() {
  field_ = panel_->addAt(EditBox::create({750, 80}, art::kField), anchor::kLeft, {300, 240});
  field_->setEditingBackground(art::kField, {200, 200, 200});
  field_->setTouchPriority(priority::kChatControl);
  field_->setFont(font::kBold, 36);
  field_->setPlaceholder("Chat:");
  field_->setMaxLength(ChatText::kMaxLength);
}

void ChatView::addButtons() {
  const auto menu = addMenu(*panel_, priority::kChatControl);
  menu->addAt(ButtonUtil::createButtonWithImage(art::kClose, color::kGrey, guarded(this, &ChatView::close)),
              anchor::kTop, {panel_->getWidth() / 2, panel_->getHeight() - 14});
  // The position is taken from the field, so addTextField() must have run before.
  menu->addAt(ButtonUtil::createButtonWithImage(art::kSend, color::kGrey, guarded(this, &ChatView::send)),
              anchor::kLeft, field_->getPosition() + Vec2{field_->getWidth() + 20, 0});
}

void ChatView::show() {
  isOpen_ = true;
  SoundManager::playShowWindow();
  // Takes back the move that hide() made; the panel itself keeps its place and slides from there.
  setPosition({});
  setVisible(true);
  setTouchEnabled(true);
  // A slide out may still be running. Left alone, it would end in hide() and take the reopened
  // panel away.
  panel_->stopAllActions();
  panel_->runAction(moveTo(kSlideSeconds, {}));
}

void ChatView::close() {
  // A second call during the slide out does nothing, so the sound and the slide are not started
  // again.
  if (!std::exchange(isOpen_, false)) return;
  SoundManager::playCloseWindow();
  field_->endEditing();
  panel_->stopAllActions();
  // Hiding comes last in the sequence, or the slide would not be seen. Text not yet sent stays in
  // the field for the next show().
  panel_->runAction(sequence(moveTo(kSlideSeconds, {0, -panel_->getHeight()}), call([this] { hide(); })));
}

// Unlike close(), this does not look at isOpen_, so it also cuts short a slide out that has
// already begun. The panel is put back below the edge, from where the next show() expects to move
// it.
void ChatView::dismiss() {
  isOpen_ = false;
  field_->endEditing();
  panel_->stopAllActions();
  panel_->setPosition({0, -panel_->getHeight()});
  hide();
}

void ChatView::hide() {
  setTouchEnabled(false);
  setVisible(false);
  setPosition(kOutOfReach);
}

void ChatView::touchEnded(const Touch& touch) {
  // The open panel stands on the lower edge, so a touch higher than its height is outside it.
  if (touch.location.y > panel_->getHeight()) close();
}

void ChatView::onTabSelected(int index) {
  SoundManager::playButtonClick();
  // Exactly one strip has cells at a time; the other is emptied.
  emoticons_->setEnable(index == kEmoticonTabIndex);
  phrases_->setEnable(index != kEmoticonTabIndex);
}

void ChatView::send() {
  if (!isOpen_) return;
  const std::string text = field_->getText();
  // A line that CheatEngine acts on still goes out as an ordinary chat message afterwards.
  CheatEngine::sendCheatCode(text);
  sendAndClose(CmdSendChatMessage(text));
  field_->setText("");
}

void ChatView::sendAndClose(const CPacket& message) {
  if (!isOpen_) return;
  SoundManager::playButtonClick();
  sendToServer(message);
  close();
}

}  // namespace cardhall
