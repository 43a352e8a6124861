#include "shop/DetailDialog.h"

#include "ui/Kit.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kOk = "contentUI/common/shop/dong_y.png";
}  // namespace art

constexpr float kButtonGap = 10;
constexpr float kTextTop = 110;
constexpr float kTextMargin = 30;

}  // namespace

DetailDialog::DetailDialog(const DetailDialogStyle& style) : DialogUtil(OutsideTouch::ClosesOnRelease) {
  const auto frame = setPanel(NinePatch::create(style.frame, pictureSize(style.frame) + style.grow));
  const Size size = frame->getContentSize();
  const auto menu = addPanelMenu();
  ok_ = ButtonUtil::createButtonWithImage(art::kOk, ButtonUtil::kDarkTint, guarded(this, &DetailDialog::close));
  second_ = ButtonUtil::createButtonWithImage(style.secondButton, ButtonUtil::kDarkTint, guarded(this, [this] {
                                                onSecondButton();
                                                close();
                                              }));
  menu->addAt(ok_, anchor::kBottom, {size.width / 2 - ok_->getWidth() / 2 - kButtonGap, style.okY});
  menu->addAt(second_, anchor::kBottom, {size.width / 2 + second_->getWidth() / 2 + kButtonGap, style.secondY});
  text_ = frame->addAt(
      LabelUtil::createLabelUtil("", 30, color::kWhite, {size.width - 80, 0}, font::kBold, HAlign::Left, VAlign::Top),
      anchor::kTopLeft, {kTextMargin, size.height - kTextTop});
}

void DetailDialog::showOkOnly() {
  ok_->setPositionX(getPanel()->getWidth() / 2);
  second_->setVisible(false);
  second_->setEnabled(false);
}

}  // namespace cardhall
