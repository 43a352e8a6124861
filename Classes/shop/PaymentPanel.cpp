/*
 * Builds the frame around a payment screen: header, tabs, back button and two empty nodes that the
 * derived panel fills. Both ways out first call hide, which slides the two nodes apart, and then
 * act in a delayed step of the same length as the slide. Leaving hands control back to the host,
 * while switching gives the host a new panel made by createOtherPage. In both cases the panel
 * removes itself at the end.
 */
#include "shop/PaymentPanel.h"

#include "core/model/MessageVO.h"
#include "core/portal/ApiEmail.h"
#include "engine/widgets/EditBox.h"
#include "lobby/HallDecor.h"
#include "lobby/PaymentGuiDelegate.h"
#include "lobby/login/LoginMenu.h"
#include "lobby/login/LoginView.h"
#include "lobby/profile/RoomProfile.h"
#include "ui/Kit.h"
#include "ui/shell/NotifyMessage.h"
#include "ui/widgets/SelectBoxUtil.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kBack = "contentUI/contentTL/room/back_icon.png";
constexpr std::string_view kLight = "contentUI/common/login/light.png";
constexpr std::string_view kBox = "contentUI/common/shop/khung_nhap.png";
}  // namespace art

constexpr float kSlideTime = 0.15F;
// Under the notes that lie under the content, such as the exchange's word on the history.
constexpr int kBackdropZ = -100;
constexpr float kControlX = 980;
constexpr Size kBoxSize{472, 66};
constexpr float kBoxFontSize = 30;

}  // namespace

PaymentPanel::PaymentPanel(PaymentGuiDelegate* host, Page page) : host_(host) {
  blockTouches(kTouchPriority);
  addHeader(page);
  content_ = addChild(Node::create());
  tableNode_ = addChild(Node::create());
}

void PaymentPanel::addHeader(Page page) {
  const Size window = winSize();
  hall::addBackdrop(*this, kBackdropZ);
  hall::addTopBar(*this);
  const auto menu = addAt(LoginMenu::create(), {window.width + 3, window.height + 3});
  menu->showFullMenu(true);

  const auto header = addAt(RoomProfile::create(), {90, window.height - 110});
  header->setTouchPriority(kControlPriority);
  header->hideChargeBtn();
  header->reloadProfile();

  const auto tabs = addMenu(*this, kControlPriority);
  const auto topUp = hall::addChargeButton(*tabs, {});
  const auto exchange = hall::addExchangeButton(*tabs, {});
  // Both tabs are drawn, but just the one leading to the other page gets a callback; the panel's
  // own tab does nothing.
  otherTab_ = page == Page::TopUp ? exchange : topUp;
  otherTab_->setCallback(guarded(this, &PaymentPanel::switchPage));
  // On the top-up page the other tab is the exchange, which is taken away when payment is not
  // enabled. It is hidden and disabled, so that it cannot be touched unseen.
  if (page == Page::TopUp && !ConfigLoader::getInstance().enable_payment()) {
    otherTab_->setVisible(false);
    otherTab_->setEnabled(false);
  }
  back_ = hall::addCornerButton(*tabs, art::kBack, {-24, window.height + 37}, guarded(this, &PaymentPanel::leave));

  addAt(Sprite::create(art::kLight), {window.width / 2, 54});
  hall::addTickerBand(*this);
  hall::addTicker(*this)->setTouchPriority(priority::kTicker);
  MessageVO::getInst().startLoadMessage();
  menu->reloadEventNum();
}

// The anchor is the top edge, so `top` is where the control begins and its height extends
// downwards. Draw order and touch priority are left to the caller, unlike in addBox, which fixes
// them.
Ref<SelectBoxUtil> PaymentPanel::addSelector(std::string_view captionKey, std::vector<st_Vendor> rows, float top, int z,
                                             int touchPriority) {
  auto selector = SelectBoxUtil::create(art::kBox, ConfigLoader::CFS(captionKey), 200);
  selector->setData(std::move(rows));
  selector->setTouchPriority(touchPriority);
  content_->addAt(selector, anchor::kTop, {kControlX, top}, z);
  return selector;
}

Ref<EditBox> PaymentPanel::addBox(std::string_view placeholderKey, float top) {
  auto box = EditBox::create(kBoxSize, art::kBox);
  box->setPlaceholder(ConfigLoader::CFS(placeholderKey));
  box->setPlaceholderFont(font::kBold, kBoxFontSize);
  box->setPlaceholderColor(color::kGrey);
  box->setFont(font::kBold, kBoxFontSize);
  box->setFontColor(color::kBlack);
  box->setTouchPriority(kControlPriority);
  content_->addAt(box, anchor::kTop, {kControlX, top});
  return box;
}

// Moves the content out to the right and the table out to the left, then hides them. In a window
// 1280 wide they end at x 1920 and x -640.
void PaymentPanel::hide() {
  const float width = winSize().width;
  content_->runAction(sequence(eased(ease::sineInOut(), moveTo(kSlideTime, {1.5F * width, 0})), setShown(false)));
  tableNode_->runAction(sequence(eased(ease::sineInOut(), moveTo(kSlideTime, {-0.5F * width, 0})), setShown(false)));
  // Without this a second tap during the slide would start another leave or switch on a panel that
  // is already going.
  otherTab_->setEnabled(false);
  back_->setEnabled(false);
}

void PaymentPanel::leave() {
  hide();
  runAction(after(kSlideTime, [this] {
    // Read before the panel is removed. After removeFromParent the step uses no member, since the
    // panel may be destroyed once its parent lets go of it.
    PaymentGuiDelegate* const host = host_;
    if (host) host->comeBack();
    removeFromParent();
    LoginView::isOnListGame = true;
    ApiEmail::getEmailNotify();
  }));
  SoundManager::playButtonClick();
}

// Through the host, which takes the new panel away too when the player logs out.
void PaymentPanel::switchPage() {
  hide();
  runAction(after(kSlideTime, [this] {
    // The sister is added before this panel goes, so the host is not left without a panel in
    // between. A panel shown alone has no host and just disappears.
    if (host_) host_->addPanel(createOtherPage(host_));
    removeFromParent();
  }));
  SoundManager::playButtonClick();
}

}  // namespace cardhall
