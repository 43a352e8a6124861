#include "ui/leftover/PopUpUtil.h"

#include "engine/render/Sprite.h"
#include "ui/widgets/ButtonUtil.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kBackdrop = "Screen_Hide_Bg.png";
constexpr Size kBackdropSize{480, 320};
constexpr std::string_view kExit = "C_btnClose_D@2x.png";
constexpr std::string_view kExitPressed = "C_btnClose_P@2x.png";
}  // namespace art

constexpr int kTouchPriority = 10000;
constexpr int kExitMenuZ = 100000;

}  // namespace

PopUpUtil::PopUpUtil() : OnTopObjectUtil(kTouchPriority) {
  const auto backdrop = addAt(Sprite::create(art::kBackdrop), getCenter());
  backdrop->setScaleXY({getWidth() / art::kBackdropSize.width, getHeight() / art::kBackdropSize.height});
}

void PopUpUtil::createExitButton(Callback onExit) {
  exitButton_ = Button::create(Sprite::create(art::kExit), Sprite::create(art::kExitPressed), std::move(onExit));
  addMenu(*this, kMenuTouchPriority, kExitMenuZ)->addAt(exitButton_, {getWidth() - 82, getHeight() - 82});
}

void PopUpUtil::setExitButtonPosition(Vec2 position) {
  if (exitButton_) exitButton_->setPosition(position);
}

}  // namespace cardhall
