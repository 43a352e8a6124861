/*
 * Puts up two framed popups whose buttons hand the player on to another part of the program. The
 * payment choice leads either to the login view's card payment or to a store purchase through
 * ModelLocator, and closes itself after both. The support popup calls ModelLocator for a mail or
 * for the social page and stays open. Neither waits for a result.
 */
#include "shop/SelectPayDialog.h"

#include "core/host/ModelLocator.h"
#include "lobby/login/LoginView.h"
#include "ui/Kit.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kTitle = "contentUI/common/dialog/text_thongbao.png";
constexpr std::string_view kCard = "contentUI/common/shop/n_11.png";
constexpr std::string_view kStore = "contentUI/common/shop/new_321.png";
constexpr std::string_view kSupportFrame = "contentUI/common/help/bg_trogiup.png";
constexpr std::string_view kSend = "contentUI/common/help/bt_guigopy.png";
constexpr std::string_view kMail = "contentUI/common/help/bt_mail.png";
constexpr std::string_view kFanPage = "contentUI/common/help/icon_fanpage.png";
}  // namespace art

constexpr Vec2 kCloseOffset{-5, -15};
constexpr float kButtonGap = 10;
constexpr int kStorePackage = 1;
constexpr std::string_view kStoreItem = "p";

}  // namespace

// The dialog is visible as soon as it is built, because isHiddenAtFirst is false; hence the
// constructor also plays the window sound itself.
SelectPayDialog::SelectPayDialog(LoginView& root)
    : FramedPopup(
          {.popup = {.touchPriority = priority::kDialog, .dimming = 120, .outsideTouch = OutsideTouch::ClosesOnRelease},
           .picture = DialogUtil::kFramePicture,
           .size = pictureSize(DialogUtil::kFramePicture),
           .closeOffset = kCloseOffset,
           .isHiddenAtFirst = false}),
      root_(&root) {
  const Size frame = getFrameSize();
  getPanel()->addAt(Sprite::create(art::kTitle), anchor::kCenter, {frame.width / 2, frame.height - 60}, 1);
  const auto card = ButtonUtil::createButtonWithImage(art::kCard, ButtonUtil::kDarkTint,
                                                      guarded(this, &SelectPayDialog::onNapCardClick));
  const auto store = ButtonUtil::createButtonWithImage(art::kStore, ButtonUtil::kDarkTint,
                                                       guarded(this, &SelectPayDialog::onNapIAPClick));
  // The two buttons stand on either side of the frame's middle, each kButtonGap away from it. In a
  // frame 800 wide a card button 200 wide is centred at x 290 and ends at 390, and the store
  // button begins at 410, whatever its width.
  getMenu()->addAt(card, anchor::kBottom, {frame.width / 2 - card->getWidth() / 2 - kButtonGap, 20});
  getMenu()->addAt(store, anchor::kBottom, {frame.width / 2 + store->getWidth() / 2 + kButtonGap, 20});
  // The text wraps at 80 less than the frame's width, which leaves 40 free on both sides.
  getPanel()->addAt(LabelUtil::createLabelUtil(ConfigLoader::CFS("t_m54"), 30, color::kWhite, {frame.width - 80, 0}),
                    frame.center());
  SoundManager::playShowWindow();
}

void SelectPayDialog::onNapCardClick() {
  // The login view is held by a handle and not owned, so it may be gone by the time of the tap;
  // the dialog then just closes.
  if (root_) root_->joinVendorPayment();
  close();
}

// Asks for package 1 at once, without a choice of packages. The item is the same one that
// PaymentPopupView sends.
void SelectPayDialog::onNapIAPClick() {
  ModelLocator::getInstance().callOutPayment(std::string(kStoreItem), kStorePackage);
  close();
}

SupportView::SupportView()
    : FramedPopup({.popup = {.touchPriority = -9000, .outsideTouch = OutsideTouch::ClosesOnRelease},
                   .picture = art::kSupportFrame,
                   .closeOffset = kCloseOffset,
                   .menuPriority = -10001}) {
  const Size frame = getFrameSize();
  // Shared by the large button and the mail icon. It captures nothing of the popup, so it needs no
  // guard against the popup being gone.
  const auto sendMail = [] { ModelLocator::getInstance().callSupportMail(); };
  getMenu()->addAt(ButtonUtil::createButtonWithImage(art::kSend, ButtonUtil::kDarkTint, sendMail), anchor::kBottom,
                   {frame.width / 2, 30});
  const auto mail = getMenu()->addAt(ButtonUtil::createButtonWithImage(art::kMail, color::kGrey, sendMail),
                                     anchor::kBottomLeft, {55, frame.height / 2 - 85});
  // Placed from the mail icon, so that a wider picture pushes it along: with a mail icon 100 wide
  // at x 55 it begins at 195, on the same baseline.
  getMenu()->addAt(ButtonUtil::createButtonWithImage(art::kFanPage, color::kGrey,
                                                     [] { ModelLocator::getInstance().callLikePage(); }),
                   anchor::kBottomLeft, {mail->getPosition().x + mail->getWidth() + 40, mail->getPosition().y});
  getPanel()->addAt(LabelUtil::createLabelUtil(ConfigLoader::CFS("t_m40"), 60), {frame.width / 2, 183});
}

}  // namespace cardhall
