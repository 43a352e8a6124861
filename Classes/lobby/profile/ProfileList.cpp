/*
 * Lets the player pick an avatar from a horizontally scrolling grid. A tap changes selectedAvatar_
 * alone; UserVO is written when the OK button runs onColSelected. Cells are recycled, so
 * tableCellAtIndex refills them from the index and the current selection. Both ways out, close and
 * onColSelected, end in closed().
 */
#include "lobby/profile/ProfileList.h"

#include "core/model/UserVO.h"
#include "ui/Kit.h"
#include "ui/table/Avatars.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kBackground = "contentUI/common/profile/bg_avatar.png";
constexpr std::string_view kClose = "contentUI/common/profile/icon_close.png";
constexpr std::string_view kPlainFrame = "contentUI/common/profile/khung_ava.png";
constexpr std::string_view kSelectedFrame = "contentUI/common/profile/khung_chonava.png";
constexpr std::string_view kSelectedCaption = "contentUI/common/profile/text_dachon.png";
constexpr std::string_view kHighlight = "contentUI/common/profile/avatar_light.png";
}  // namespace art

// The popup takes -3030, the grid -3031 and the buttons -3032; the lowest number is asked first.
constexpr int kTouchPriority = -3030;
constexpr float kGridWidth = 550;

// An avatar of the grid (st_ProfileItem) is no more than its index and its number.
constexpr int avatarAt(int index) { return index + 1; }

// Holds both frames at once, and checkedItem shows one or the other, so changing the selection
// needs no new sprites.
class ProfileItem : public TableViewCell {
 public:
  explicit ProfileItem(Size size) {
    setContentSize(size + Size{0, 1});
    const Vec2 top = getContentSize().at(anchor::kTop);
    plainFrame_ = addAt(Sprite::create(art::kPlainFrame), anchor::kTop, top + Vec2{0, 5});
    selectedFrame_ = addAt(Sprite::create(art::kSelectedFrame), anchor::kTop, top + Vec2{0, 8});
    selectedFrame_->addAt(Sprite::create(art::kSelectedCaption), anchor::kBottom, {selectedFrame_->getCenter().x, 5});
    avatar_ = addAt(Sprite::create(), anchor::kTop, top - Vec2{0, 5});
    avatar_->setScale(1.2F);
    highlight_ = addAt(Sprite::create(art::kHighlight), anchor::kTop, top);
  }

  // A recycled cell may still be lit from its previous avatar, so the highlight is cleared. The
  // frames are left alone, and the caller has to follow up with checkedItem.
  void setData(int avatarId) {
    avatar_->setPicture(avatarPicture(avatarId));
    unHighLight();
  }

  void checkedItem(bool isChecked) {
    plainFrame_->setVisible(!isChecked);
    selectedFrame_->setVisible(isChecked);
  }

  void highLight() { highlight_->setVisible(true); }
  void unHighLight() { highlight_->setVisible(false); }

 private:
  Ref<Sprite> plainFrame_;
  Ref<Sprite> selectedFrame_;
  Ref<Sprite> avatar_;
  Ref<Sprite> highlight_;
};

// The cast holds because tableCellAtIndex supplies the grid with nothing but ProfileItem cells.
ProfileItem& itemOf(TableViewCell& cell) { return static_cast<ProfileItem&>(cell); }

}  // namespace

ProfileList::ProfileList(Callback onChosen, Callback onClosed)
    : Popup({.touchPriority = kTouchPriority}),
      onChosen_(std::move(onChosen)),
      onClosed_(std::move(onClosed)),
      selectedAvatar_(UserVO::avatarId) {
  const auto panel = setPanel(Sprite::create(art::kBackground));

  const auto grid = MultiRowTableViewUtil::create(*this, {kGridWidth, panel->getHeight()});
  grid->setDelegate(this);
  grid->setDirection(ScrollDirection::Horizontal);
  grid->setTouchPriority(kTouchPriority - 1);
  panel->addAt(grid, anchor::kBottom, {panel->getCenter().x, 80}, 5);

  // The buttons come before the grid, which reaches under them.
  const auto menu = addMenu(*panel, kTouchPriority - 2);
  // close is virtual, so this pointer to Popup::close still reaches ProfileList::close, and
  // onClosed_ gets its call.
  menu->addAt(ButtonUtil::createButtonWithImage(art::kClose, guarded(this, &Popup::close)),
              panel->getContentSize().at(anchor::kTopRight));
  menu->addAt(ButtonUtil::createOkButton(color::kGrey, guarded(this, &ProfileList::onColSelected)), anchor::kBottom,
              {panel->getCenter().x, 20});
}

void ProfileList::close() {
  Popup::close();
  closed();
}

void ProfileList::closed() {
  // Emptying the member first limits onClosed_ to one call, even if it leads back here.
  if (const Callback onClosed = std::exchange(onClosed_, {})) onClosed();
}

int ProfileList::numberOfCellsInTableView(const TableView&) { return kAvatarCount; }

Ref<TableViewCell> ProfileList::tableCellAtIndex(TableView& grid, int index) {
  auto item = grid.dequeueCell<ProfileItem>();
  if (!item) item = make<ProfileItem>(cellSizeForTable(grid));
  item->setData(avatarAt(index));
  item->checkedItem(avatarAt(index) == selectedAvatar_);
  return item;
}

void ProfileList::tableCellTouched(TableView& grid, TableViewCell& cell) {
  SoundManager::playButtonClick();
  selectedAvatar_ = avatarAt(cell.getIndex());
  // Cells scrolled out of view need no update, since tableCellAtIndex sets their frame when they
  // return.
  for (const auto& shown : grid.getDisplayedCells()) itemOf(*shown).checkedItem(shown.get() == &cell);
}

void ProfileList::tableCellHighlight(TableView&, TableViewCell& cell) { itemOf(cell).highLight(); }

void ProfileList::tableCellUnhighlight(TableView&, TableViewCell& cell) { itemOf(cell).unHighLight(); }

void ProfileList::onColSelected() {
  // With nothing selected, for example 0, the stored avatar is kept and onChosen_ is not called,
  // yet the picker still closes.
  if (selectedAvatar_ >= 1 && selectedAvatar_ <= kAvatarCount) {
    // UserVO has to be written before onChosen_ runs, because ProfileView passes its reloadProfile
    // there, which reads the avatar back from UserVO.
    UserVO::avatarId = selectedAvatar_;
    UserVO::storeAvatarId(selectedAvatar_);
    onChosen_();
  }
  SoundManager::playButtonClick();
  // This bypasses close(), so closed() must be called separately.
  removeFromParent();
  closed();
}

}  // namespace cardhall
