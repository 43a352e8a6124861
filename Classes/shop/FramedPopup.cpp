#include "shop/FramedPopup.h"

#include "ui/Kit.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kClose = "contentUI/common/profile/icon_close.png";
}  // namespace art

constexpr Vec2 kCloseAnchor{0.62F, 0.62F};

}  // namespace

FramedPopup::FramedPopup(const FramedPopupStyle& style) : Popup(style.popup) {
  const auto panel = style.size.width > 0 ? setPanel(NinePatch::create(style.picture, style.size))
                                          : std::static_pointer_cast<Node>(setPanel(Sprite::create(style.picture)));
  panel->setVisible(!style.isHiddenAtFirst);
  const int menuPriority = style.menuPriority != 0 ? style.menuPriority : style.popup.touchPriority - 1;
  menu_ = addMenu(*panel, menuPriority, 10);
  const Size size = panel->getContentSize();
  menu_->addAt(ButtonUtil::createButtonWithImage(art::kClose, guarded(this, &Popup::close)), kCloseAnchor,
               Vec2{size.width, size.height} + style.closeOffset);
}

}  // namespace cardhall
