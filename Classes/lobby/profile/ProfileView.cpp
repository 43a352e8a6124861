/*
 * Shows a player's card in one of two ways: open fills it through setData with the data of a
 * tapped player, while show fills it through reloadProfile from UserVO. The name editor and the
 * avatar picker write their results to UserVO and refresh the card from there. close compares
 * UserVO with the values noted at construction to decide whether the server must be told. Avatars
 * arrive at once or by download, and both kinds end in replaceAvatar.
 */
#include "lobby/profile/ProfileView.h"

#include "com/security/network/SocketEV.h"
#include "com/security/network/st_PlayerFull.h"
#include "core/media/ImageSync.h"
#include "core/model/UserVO.h"
#include "engine/widgets/EditBox.h"
#include "lobby/LobbyRequests.h"
#include "lobby/profile/ProfileList.h"
#include "lobby/profile/RoomProfileManager.h"
#include "lobby/rooms/RoomView.h"
#include "ui/Kit.h"
#include "ui/table/Avatars.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kCard = "contentUI/common/help/bg_mienphi.png";
constexpr std::string_view kClose = "contentUI/common/ulti/btn_closed.png";
constexpr std::string_view kFrame = "contentUI/common/profile/khung_chonava.png";
constexpr std::string_view kChip = "contentUI/contentTL/room/chip1_icon.png";
constexpr std::string_view kChangeAvatar = "contentUI/common/profile/text_doiavatar.png";
constexpr std::string_view kEdit = "contentUI/common/profile/icon_edit.png";
}  // namespace art

constexpr int kOverTableZ = 1000;
constexpr int kNameBoxPriority = -3022;
constexpr int kShownNameLimit = 16;
constexpr int kTypedNameLimit = 20;
constexpr std::size_t kMinNameBytes = 2;
// Counted in bytes, not letters: eight accented letters of two UTF-8 bytes each make 16 and are
// refused, although the box accepts more typing.
constexpr std::size_t kMaxNameBytes = 15;
// The size a downloaded avatar takes up inside the frame, and the proportions it is cropped to.
constexpr Size kPortrait{125, 174};

// Adds a label that begins where `previous` ends.
Ref<Label> addAfter(const Node& previous, Ref<Label> label) {
  // The box is in the parent's space, so the new label must be a sibling, and `previous` must
  // already have a parent. The place is fixed now: if `previous` grows later, the label doesn't
  // move.
  const Rect box = previous.getBoundingBox();
  return previous.getParent()->addAt(std::move(label), anchor::kLeft, {box.right() + 10, box.center().y});
}

}  // namespace

void ProfileView::open(const st_PlayerFull& player) {
  const auto view = create();
  addToScene(view, kOverTableZ);
  view->setData(player.name, player.avatarId, player.avatarUrl, player.gold, player.userId, player.winCount,
                player.loseCount);
  // No reload here, since reloadProfile would overwrite this player's data with the user's own.
  view->showProfile(true, false);
}

// The name and avatar are noted before any edit can happen, as the baseline for sendChanges. The
// build order matters too: the text column is placed from frame_, and the edit controls from name_
// and frame_. The card stays invisible until showProfile.
ProfileView::ProfileView()
    : Popup({.outsideTouch = OutsideTouch::ClosesOnRelease}),
      nameAtOpening_(UserVO::getUserName2()),
      avatarAtOpening_(UserVO::getAvatarId()) {
  const auto card = setPanel(NinePatch::create(art::kCard, pictureSize(art::kCard) - Size{80, 30}));
  card->setVisible(false);
  card->addAt(LabelUtil::createLabelUtil(ConfigLoader::CFS("t_m73"), 36), anchor::kTop,
              {card->getCenter().x, card->getHeight() - 30});
  frame_ = card->addAt(Sprite::create(art::kFrame), anchor::kBottomLeft, {50, 30});
  addTextColumn();

  const auto menu = addPanelMenu();
  closeButton_ = menu->addAt(ButtonUtil::createButtonWithImage(art::kClose, guarded(this, &ProfileView::close)),
                             {card->getWidth() - 10, card->getHeight() - 10});
  addEditControls(*menu);
  setBackKeyEnabled(true);
}

void ProfileView::addTextColumn() {
  Node& card = *getPanel();
  const Rect frame = frame_->getBoundingBox();
  const auto line = [&frame](int number) { return Vec2{frame.right() + 20, frame.top() - 36 - 62 * number}; };

  name_ = card.addAt(LabelUtil::createLabelUtil(ConfigLoader::CFS("c_m106", "N/a"), 32), anchor::kLeft, line(0));
  const auto idCaption =
      card.addAt(LabelUtil::createLabelUtil("ID:", 32, color::kWhite, font::kMedium), anchor::kLeft, line(1));
  id_ = addAfter(*idCaption, LabelUtil::createLabelUtil("", 32, color::kYellow));
  const auto chip = card.addAt(Sprite::create(art::kChip), anchor::kLeft, line(2));
  gold_ = addAfter(*chip, LabelUtil::createLabelUtil("", 35, color::kYellow));
  addHiddenRecord(line(3));
}

// The games won and lost are kept up to date, but not shown.
void ProfileView::addHiddenRecord(Vec2 position) {
  const auto record = getPanel()->addAt(Node::create(), position);
  // Hiding the parent node hides the captions and counters under it, while setData can still write
  // to the labels.
  record->setVisible(false);
  const auto caption = [](std::string_view key) { return LabelUtil::createLabelUtil(ConfigLoader::CFS(key), 24); };
  const auto counter = [] { return LabelUtil::createLabelUtil("0", 24, color::kYellow); };

  const auto heading = record->addAt(caption("c_m110"), anchor::kLeft, {});
  winCount_ = addAfter(*addAfter(*heading, caption("c_m110_1")), counter());
  loseCount_ = addAfter(*record->addAt(caption("c_m110_2"), anchor::kLeft, {320, 0}), counter());
}

void ProfileView::addEditControls(Menu& menu) {
  nameBox_ = getPanel()->addAt(EditBox::create({250, 44}), anchor::kLeft, name_->getPosition());
  nameBox_->setFont(font::kBold, 35);
  nameBox_->setMaxLength(kTypedNameLimit);
  nameBox_->setTouchPriority(kNameBoxPriority);
  // The box lies over the name label and would catch taps there, so it takes touches only between
  // editNameClick and the end of editing.
  nameBox_->setTouchEnabled(false);
  nameBox_->editingBegan.connect(this, &ProfileView::editBoxEditingDidBegin);
  nameBox_->editingEnded.connect(this, &ProfileView::editBoxEditingDidEnd);

  // A provisional place, measured from the placeholder name; showOwnName moves the icon to the end
  // of the real one.
  editIcon_ = menu.addAt(
      ButtonUtil::createButtonWithImage(art::kEdit, color::kGrey, guarded(this, &ProfileView::editNameClick)),
      anchor::kLeft, name_->getPosition() + Vec2{name_->getWidth() + 60, 0});
  editIcon_->setVisible(false);
  editIcon_->setEnabled(false);

  avatarButton_ = menu.addAt(
      ButtonUtil::createButtonWithImage(art::kFrame, color::kGrey, guarded(this, &ProfileView::editAvatarClick)),
      anchor::kBottomLeft, frame_->getPosition());
  avatarButton_->addAt(Sprite::create(art::kChangeAvatar), anchor::kBottomLeft, {20, 10});
}

void ProfileView::setData(std::string_view name, int avatarId, const std::string& avatarUrl, Gold gold, int userId,
                          int winCount, int loseCount) {
  showAvatar(avatarId, avatarUrl);
  editIcon_->setEnabled(false);
  name_->setString(name);
  // Runs after setString because it depends on the new text. On a card 700 wide with the name at
  // 215, 455 remain, which keeps 30 free at the right.
  shrinkToWidth(*name_, getPanel()->getWidth() - name_->getPosition().x - 30);
  id_->setString(userId == UserVO::userId ? ConfigLoader::CFS("c_m107", userId) : "***");
  gold_->setString(StringUtil::formatNumber(gold));
  winCount_->setString(std::to_string(winCount));
  loseCount_->setString(std::to_string(loseCount));
}

// Fills in the user's own data and leaves the won and lost counters as they were, since UserVO
// isn't asked for them here.
void ProfileView::reloadProfile() {
  showAvatar(UserVO::getAvatarId(), UserVO::avatarURL);
  showOwnName(StringUtil::utf8substr(UserVO::getUserName2(), kShownNameLimit));
  id_->setString(ConfigLoader::CFS("c_m107", UserVO::userId));
  gold_->setString(StringUtil::formatNumber(UserVO::gold));
}

void ProfileView::setEnableEdit(bool isEnabled) { editIcon_->setVisible(isEnabled); }

void ProfileView::showOwnName(std::string_view name) {
  name_->setString(name);
  editIcon_->setPositionX(name_->getBoundingBox().right() + 20);
}

void ProfileView::showAvatar(int avatarId, const std::string& url) {
  avatarButton_->setVisible(false);
  if (url.empty()) {
    // A download still on its way is of a picture that the profile has gone on from.
    ImageSync::getIns().unregisterDelegate(this);
    return replaceAvatar(Sprite::create(avatarPicture(avatarId)), 1.2F);
  }
  // Until the download arrives the previous avatar stays in place, or the frame stays empty on a
  // new card.
  ImageSync::getIns().createAsyncWithUrl(url, this, &ProfileView::onAvatarLoaded);
}

void ProfileView::onAvatarLoaded(const AsyncData& download) {
  const Size whole = download.texture->getSize();
  // The smaller ratio gives the largest piece with the portrait's proportions that still fits the
  // texture. For 200 x 200 the ratios are 1.6 and about 1.15, so the piece is about 144 x 200, cut
  // from the middle, and is then scaled by about 0.87 to 125 x 174.
  const Size part = kPortrait * std::min(whole.width / kPortrait.width, whole.height / kPortrait.height);
  replaceAvatar(Sprite::createWithTexture(download.texture, {(whole - part).center(), part}),
                kPortrait.width / part.width);
}

void ProfileView::replaceAvatar(Ref<Node> avatar, float scale) {
  if (avatar_) avatar_->removeFromParent();
  avatar_ = frame_->addAt(std::move(avatar), anchor::kCenter, frame_->getCenter() + Vec2{0, 2}, 1);
  avatar_->setScale(scale);
}

void ProfileView::showProfile(bool animate, bool reload) {
  SoundManager::playShowWindow();
  getPanel()->setVisible(true);
  if (reload) reloadProfile();
  if (animate) springIn(*getPanel());
}

void ProfileView::close() {
  SoundManager::playCloseWindow();
  // Checked before anything is passed on, so a refused name is not sent to the server from here
  // and the card stays open.
  if (!isNameValid_) return showTip("c_m121");
  // Without a room view on top, nothing is sent; the header's reload below happens either way.
  if (const auto browser = RoomView::findOnTop()) {
    browser->reloadProfile();
    sendChanges();
  }
  RoomProfileManager::reloadProfile();
  removeFromParent();
}

void ProfileView::sendChanges() const {
  // Compares the end state, not the edits: a name changed and then changed back sends nothing.
  if (UserVO::getUserName2() == nameAtOpening_ && UserVO::getAvatarId() == avatarAtOpening_) return;
  sendToServer(encode<CmdSendUpdatePlayerInfo>(UserVO::getAvatarId(), UserVO::name));
}

void ProfileView::editNameClick() {
  // Touches were switched off when the box was built and are switched off again after editing, so
  // this must be repeated for each edit.
  nameBox_->setTouchEnabled(true);
  nameBox_->beginEditing();
}

void ProfileView::editBoxEditingDidBegin() {
  name_->setVisible(false);
  editIcon_->setVisible(false);
  nameBox_->setText(name_->getString());
}

void ProfileView::editBoxEditingDidEnd() {
  UserVO::name = nameBox_->getText();
  // close relies on this flag. It starts out true, so a card whose name was never edited can
  // close.
  isNameValid_ = UserVO::name.size() >= kMinNameBytes && UserVO::name.size() <= kMaxNameBytes;
  if (isNameValid_) UserVO::storeUserName(UserVO::name);
  // The box shares its place with the name label, so leftover text would show through the name.
  nameBox_->setText("");
  nameBox_->setTouchEnabled(false);
  showOwnName(UserVO::name);
  name_->setVisible(true);
  // A refused name keeps the card open, so there has to be a way to correct it.
  editIcon_->setVisible(true);
  editIcon_->setEnabled(true);
}

void ProfileView::editAvatarClick() {
  SoundManager::playButtonClick();
  // The picker has a cross of its own, which stands in for the card's while it is open.
  closeButton_->setVisible(false);
  // On OK the card is reloaded first and the cross comes back afterwards; if the picker is just
  // closed, only the cross comes back.
  addChild(ProfileList::create(guarded(this, &ProfileView::reloadProfile),
                               guarded(this, [this] { closeButton_->setVisible(true); })));
}

}  // namespace cardhall
