#include "shop/MenuSubView.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/host/FacebookInterface.h"
#include "core/host/ModelLocator.h"
#include "core/model/NewsVO.h"
#include "core/model/UserVO.h"
#include "core/portal/ApiAuthen.h"
#include "engine/scene/Director.h"
#include "lobby/login/ChangePasswordLayout.h"
#include "lobby/login/CountBadge.h"
#include "shop/NewsView.h"
#include "ui/Kit.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kBackground = "contentUI/common/login/bg_menu9.png";
constexpr std::string_view kArrow = "contentUI/common/login/sub_menu_arrow.png";
constexpr std::string_view kDivider = "contentUI/common/shop/vi/light.png";
}  // namespace art

constexpr int kZ = 1000;
constexpr float kWidth = 240;
constexpr float kEntryHeight = 80;
constexpr Size kRowSize{240, 78};
constexpr int kSocialLogoutCallback = 0;
// The change-password form's, in the scene.
constexpr int kChangePasswordTag = 3784590;

using Id = st_MenuSubData::Id;

std::string iconPicture(std::string_view name) { return fmt::format("contentUI/common/login/{}.png", name); }

class MenuSubItem : public TableViewCell {
 public:
  explicit MenuSubItem(Size size) {
    Node::setContentSize(size);
    title_ = addAt(LabelUtil::createLabelUtil("", 30), size.center() + Vec2{10, 0});
    icon_ = addAt(Sprite::create(iconPicture("button_hotline")), anchor::kLeft, {15, 39});
    icon_->setScale(0.7F);
    addAt(Sprite::create(art::kDivider), anchor::kBottom, {120, 0})->setScale(0.3F);
    // On the icon's upper left, clear of the title.
    badge_ = icon_->addChild(make<CountBadge>());
    badge_->place(anchor::kBottomLeft, {20, icon_->getHeight() - badge_->getHeight() + 15});
  }

  void setData(const st_MenuSubData& entry) {
    entry_ = entry;
    title_->setString(entry.title);
    const float middle = getWidth() / 2;
    if (entry.icon.empty()) {
      icon_->setVisible(false);
      title_->setPositionX(middle + 5);
    } else {
      icon_->setVisible(true);
      icon_->setPicture(iconPicture(entry.icon));
      // Clear of the icon, whatever the title's length.
      title_->setPositionX(std::max(middle + 10, 70 + title_->getWidth() / 2));
    }
    if (entry.id == Id::Logout) title_->setPositionX(middle + 25);
    setGrey(entry.isGreyed);
    badge_->setCount(entry.hasNewsBadge ? NewsVO::getNumNotifysUnread() : 0);
  }

  void setHighlighted(bool isOn) {
    if (!entry_.isGreyed) setGrey(isOn);
  }

 private:
  void setGrey(bool isGrey) {
    const Color tint = isGrey ? color::kGrey : color::kWhite;
    icon_->setColor(tint);
    title_->setColor(tint);
  }

  st_MenuSubData entry_;
  Ref<Label> title_;
  Ref<Sprite> icon_;
  Ref<CountBadge> badge_;
};

// Once the portal has ended the session: the floating button goes with the player's other controls.
void onLoggedOut() {
  LobbyEvents::getInstance().miniGameButtonShown.emit(false);
  FacebookInterface::logout(kSocialLogoutCallback);
}

bool isLoggedIn() { return !UserVO::getToken().empty(); }

}  // namespace

MenuSubView::MenuSubView() {
  setTouchEnabled(true);
  background_ = addAt(NinePatch::create(art::kBackground, {200, 170}), anchor::kBottomLeft, {});
  table_ = addAt(TableView::create(*this, {kWidth, 190}), anchor::kBottomLeft, {5, 0});
  table_->setVerticalFillOrder(FillOrder::TopDown);
  table_->setDelegate(this);
  table_->reloadData();
  arrow_ = addChild(Sprite::create(art::kArrow));
  arrow_->setAnchorPoint(anchor::kRight);
  resize();
  MenuSubView::setTouchPriority(kTouchPriority);
}

void MenuSubView::open(const std::vector<st_MenuSubData>& entries, Vec2 topRight) {
  const auto list = create();
  list->setData(entries);
  list->setPosition(topRight - Vec2{list->getWidth(), list->getHeight()});
  addToScene(list, kZ);
}

void MenuSubView::setData(std::vector<st_MenuSubData> entries) {
  entries_ = std::move(entries);
  background_->setContentSize({kWidth, kEntryHeight * static_cast<float>(entries_.size())});
  table_->setViewSize(background_->getContentSize());
  resize();
  table_->reloadData();
}

void MenuSubView::resize() {
  setContentSize(background_->getContentSize());
  arrow_->setPosition({getWidth() - 25, getHeight()});
}

void MenuSubView::setTouchPriority(int priority) {
  Node::setTouchPriority(priority);
  table_->setTouchPriority(priority - 1);
}

bool MenuSubView::touchBegan(const Touch& touch) {
  if (!isShown()) return false;
  if (!background_->containsWorldPoint(touch.location)) removeFromParent();
  return true;
}

Size MenuSubView::cellSizeForTable(const TableView&) { return kRowSize; }

Ref<TableViewCell> MenuSubView::tableCellAtIndex(TableView& table, int index) {
  auto cell = table.dequeueCell<MenuSubItem>();
  if (!cell) cell = make<MenuSubItem>(kRowSize);
  cell->setData(entries_[index]);
  return cell;
}

void MenuSubView::tableCellTouched(TableView&, TableViewCell& cell) {
  if (cell.getIndex() >= std::ssize(entries_)) return;
  const st_MenuSubData entry = entries_[cell.getIndex()];
  removeFromParent();
  carryOut(entry);
}

void MenuSubView::tableCellHighlight(TableView&, TableViewCell& cell) {
  static_cast<MenuSubItem&>(cell).setHighlighted(true);
}

void MenuSubView::tableCellUnhighlight(TableView&, TableViewCell& cell) {
  static_cast<MenuSubItem&>(cell).setHighlighted(false);
}

// Nothing here may need the list, which is gone already.
void MenuSubView::carryOut(const st_MenuSubData& entry) {
  switch (entry.id) {
    case Id::SocialPage: ModelLocator::getInstance().callLikePage(); return SoundManager::playButtonClick();
    case Id::Nothing: return;
    case Id::Logout:
      if (!isLoggedIn()) return quitGame();
      return DialogUtil::showConfirmDialog(ConfigLoader::CFS("c_m3022_2"), quitGame);
    case Id::ChangePassword: {
      const auto form = ChangePasswordLayout::create();
      form->setTag(kChangePasswordTag);
      return addToScene(form, kZ);
    }
    case Id::News: NewsView::open(); return SoundManager::playButtonClick();
  }
}

void MenuSubView::quitGame() {
  if (isLoggedIn()) {
    ApiAuthen::logoutThen(onLoggedOut);
  } else {
    Director::getInstance().end();
  }
}

}  // namespace cardhall
