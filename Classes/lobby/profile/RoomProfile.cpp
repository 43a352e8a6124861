/*
 * Draws the player's header and keeps it in step with UserVO. reloadProfile copies name, gold and
 * avatar from there, and RoomProfileManager, with which the constructor registers, can trigger it.
 * An avatar is either built in or downloaded; both go through replaceAvatar, so one is held at a
 * time. The buttons open the profile card or ask for the shop through LobbyEvents.
 */
#include "lobby/profile/RoomProfile.h"

#include "core/media/ImageCropUtil.h"
#include "core/media/ImageSync.h"
#include "core/model/UserVO.h"
#include "lobby/LobbyEvents.h"
#include "lobby/profile/ProfileView.h"
#include "lobby/profile/RoomProfileManager.h"
#include "ui/Kit.h"
#include "ui/shell/SceneCommon.h"
#include "ui/table/Avatars.h"
#include "ui/widgets/NumberLabelUtil.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kFrame = "contentUI/contentTL/room/login_bg_ava.png";
constexpr std::string_view kChip = "contentUI/contentTL/room/chip1_icon.png";
constexpr std::string_view kShop = "contentUI/contentTL/room/shop_icon.png";
constexpr std::string_view kBadge = "contentUI/common/login/icon-notification.png";
}  // namespace art

constexpr int kButtonPriority = -1000;
constexpr int kMaxNameBytes = 14;
// Room kept for the number; it serves to place the shop button and doesn't clip the gold.
constexpr float kGoldWidth = 150;
constexpr float kDownloadedAvatarWidth = 77;

}  // namespace

RoomProfile::RoomProfile() : menu_(addMenu(*this, kButtonPriority)) {
  frame_ = menu_->addAt(ButtonUtil::createButtonWithImage(art::kFrame, color::kGrey, profileOnClick),
                        anchor::kBottomLeft, {});
  // Needs frame_, because the built-in avatar becomes its child.
  showBuiltInAvatar();

  const auto chip = addAt(Sprite::create(art::kChip), anchor::kLeft, {frame_->getWidth() - 6, 30});
  // With a frame 96 wide and a chip 40 wide, the chip starts at 90 and the gold at 138, 13 up. The
  // shop button is then passed 138 + 160 = 298.
  const Vec2 goldCorner = chip->getPosition() + Vec2{chip->getWidth() + 8, -17};
  gold_ = addAt(NumberLabelUtil::create(0, 30), anchor::kBottomLeft, goldCorner);
  addShopButton(goldCorner + Vec2{kGoldWidth + 10, 0});
  name_ =
      addAt(LabelUtil::createLabelUtil("", 32), anchor::kLeft, chip->getPosition() + Vec2{8, chip->getHeight() - 6});

  // Comes last, so that a reload finds the labels and the shop button in place.
  RoomProfileManager::registerDelegate(this);
}

void RoomProfile::addShopButton(Vec2 position) {
  // Its round stands on the gold's line, and nothing below it takes the button's taps.
  shopButton_ = menu_->addAt(ButtonUtil::createButtonWithImage(art::kShop, shopOnClick), anchor::kBottomLeft,
                             position - Vec2{0, 6});
  // Read once, when the header is built; shopOnClick asks again at the tap, so a later change of
  // the setting still counts there.
  shopButton_->setVisible(ConfigLoader::getInstance().enable_payment());

  const auto badge =
      shopButton_->addAt(Sprite::create(art::kBadge), shopButton_->getContentSize().at(anchor::kTopRight));
  badge->setScale(0.8F);
  badge->addAt(LabelUtil::createLabelUtil("!", 30), badge->getCenter());
}

void RoomProfile::reloadProfile() {
  name_->setString(StringUtil::cutString(UserVO::getUserName2(), kMaxNameBytes));
  gold_->setNumber(UserVO::gold);
  if (UserVO::avatarURL.empty()) return showBuiltInAvatar();
  loadFacebookAvatar(UserVO::avatarURL);
}

void RoomProfile::hideChargeBtn() { shopButton_->setVisible(false); }

void RoomProfile::setTouchPriority(int priority) {
  Layer::setTouchPriority(priority);
  // One less puts the buttons ahead of the layer itself when a touch is handed out.
  menu_->setTouchPriority(priority - 1);
}

void RoomProfile::showBuiltInAvatar() {
  // A download still on its way is of a picture that the header has gone on from.
  ImageSync::getIns().unregisterDelegate(this);
  const auto avatar = ImageCropUtil::getCycleSprite(avatarPicture(UserVO::getAvatarId()));
  avatar->setScale(0.8F);
  replaceAvatar(frame_->addAt(avatar, anchor::kCenter, frame_->getCenter(), 1));
}

void RoomProfile::loadFacebookAvatar(const std::string& url) {
  ImageSync::getIns().createAsyncWithUrl(url, this, &RoomProfile::addAvatar);
}

void RoomProfile::addAvatar(const AsyncData& download) {
  const auto avatar = ImageCropUtil::getCycleSprite(download.texture);
  // Downloads vary in size, so the scale comes from the width: a picture 154 wide gets 0.5 and
  // ends up 77 wide.
  avatar->setScale(kDownloadedAvatarWidth / avatar->getWidth());
  replaceAvatar(addAt(avatar, anchor::kBottomLeft, {13, 13}, 1));
}

// Expects a node that already has its parent. That parent differs, the frame for a built-in avatar
// and this layer for a downloaded one, so the old node is removed through its own parent.
void RoomProfile::replaceAvatar(Ref<Node> avatar) {
  if (avatar_) avatar_->removeFromParent();
  avatar_ = std::move(avatar);
}

void RoomProfile::profileOnClick() {
  SceneCommon* shell = SceneCommon::getCurrent();
  // Without a current shell there is no popup layer to hold the card, so the tap does nothing.
  if (!shell) return;
  shell->getPopupLayer().addChild(ProfileView::create())->show(true);
  SoundManager::playButtonClick();
}

void RoomProfile::shopOnClick() {
  // Being static and public, this can be called without the header's button, so hiding that button
  // isn't enough to keep a closed shop from being requested.
  if (!ConfigLoader::getInstance().enable_payment()) return showTip("c_m4002");
  LobbyEvents::getInstance().shopRequested.emit();
  SoundManager::playButtonClick();
}

}  // namespace cardhall
