/*
 * Lines up the corner buttons and turns their presses into lobby events or a call to the host.
 * Three of them carry badges, whose numbers are read afresh from the models when badgesChanged
 * fires or a screen calls reloadEventNum. The drop-down's entries are put together at each press,
 * so they follow the login state of that moment.
 */
#include "lobby/login/LoginMenu.h"

#include "core/CoreEvents.h"
#include "core/host/ModelLocator.h"
#include "core/model/EmailVO.h"
#include "core/model/NewsVO.h"
#include "core/model/UserVO.h"
#include "lobby/LobbyEvents.h"
#include "lobby/login/CountBadge.h"
#include "lobby/login/LoginView.h"
#include "ui/Kit.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kGift = "contentUI/common/login/icon_gift.png";
constexpr std::string_view kMail = "contentUI/common/login/button_mail.png";
constexpr std::string_view kHotline = "contentUI/common/login/button_hotline.png";
constexpr std::string_view kSubMenu = "contentUI/common/login/button_menu.png";
}  // namespace art

constexpr int kButtonPriority = -6999;
constexpr float kGap = 25;

}  // namespace

LoginMenu::LoginMenu() {
  const auto menu = addMenu(*this, kButtonPriority);
  float x = 0;
  const auto addButton = [&menu, &x](std::string_view picture, Callback action) {
    auto button = ButtonUtil::createButtonWithImage(picture, color::kGrey, [action = std::move(action)] {
      SoundManager::playButtonClick();
      action();
    });
    menu->addAt(button, anchor::kBottomLeft, {x, 0});
    // x runs on from one button to the next: buttons 60 wide would stand at 0, 85, 170 and 255.
    x += button->getWidth() + kGap;
    return button;
  };
  giftButton_ = addButton(art::kGift, [] { LobbyEvents::getInstance().votesRequested.emit(); });
  mailButton_ = addButton(art::kMail, [] { LobbyEvents::getInstance().mailRequested.emit(); });
  hotlineButton_ = addButton(art::kHotline, [] { ModelLocator::getInstance().callSupport(); });
  subMenuButton_ = addButton(art::kSubMenu, [this] { onSubMenuBtnClicked(); });

  // x still includes the gap after the last button, so 25 units stay free on the right, as they do
  // at the top. The badges reach into that space, being placed 20 to the right of a button's
  // corner and 10 above it.
  setContentSize({x, subMenuButton_->getHeight() + kGap});
  place(anchor::kTopRight, {});

  giftBadge_ = CountBadge::addTo(*giftButton_);
  mailBadge_ = CountBadge::addTo(*mailButton_);
  newsBadge_ = CountBadge::addTo(*subMenuButton_);
  CoreEvents::getInstance().badgesChanged.connect(this, &LoginMenu::reloadEventNum);
}

void LoginMenu::reloadEventNum() {
  giftBadge_->setCount(NewsVO::getNumNotifysEvent());
  mailBadge_->setCount(EmailVO::getNumEmailUnread());
  newsBadge_->setCount(NewsVO::getNumNotifysUnread());
}

void LoginMenu::showFullMenu(bool isLoggedIn) {
  // The gift button needs a raised event flag as well as a login. Hidden buttons keep their
  // places, so the row doesn't close up, and the drop-down's button is left visible for everyone.
  giftButton_->setVisible(isLoggedIn && ConfigLoader::getInstance().getRemoteConfig().eventFlag > 0);
  mailButton_->setVisible(isLoggedIn);
  hotlineButton_->setVisible(isLoggedIn);
}

std::vector<st_MenuSubData> LoginMenu::listSubMenu() {
  using Id = st_MenuSubData::Id;
  if (UserVO::getToken().empty()) {
    return {{.id = Id::SocialPage, .icon = "button_hotline", .title = ConfigLoader::CFS("t_m34")},
            {.id = Id::Nothing, .isGreyed = true, .title = ConfigLoader::CFS("t_m37")}};
  }

  std::vector<st_MenuSubData> entries{
      {.id = Id::News, .icon = "button_thongbao", .title = ConfigLoader::CFS("t_m36"), .hasNewsBadge = true},
      {.id = Id::ChangePassword, .title = ConfigLoader::CFS("t_m48")}};
  // Both tests are needed: isRunning rules out the menu of another screen, and isOnListGame rules
  // out this one while the top-up or the exchange covers it.
  if (LoginView::getInstance().isRunning() && LoginView::isOnListGame) {
    entries.push_back({.id = Id::Logout, .icon = "logout_icon", .title = ConfigLoader::CFS("t_m38")});
  }
  return entries;
}

void LoginMenu::onSubMenuBtnClicked() {
  // The point 5 units below the button's bottom right corner, in world coordinates so that the
  // receiver needn't know this menu's position.
  const Vec2 underButton = subMenuButton_->convertToWorldSpace({subMenuButton_->getWidth(), -5});
  LobbyEvents::getInstance().subMenuRequested.emit(listSubMenu(), underButton);
}

}  // namespace cardhall
