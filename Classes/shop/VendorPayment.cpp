#include "shop/VendorPayment.h"

#include "engine/widgets/EditBox.h"
#include "shop/GiftCard.h"
#include "shop/PayCardRequest.h"
#include "shop/PaymentPopupView.h"
#include "shop/TitleView2.h"
#include "ui/Kit.h"
#include "ui/widgets/SelectBoxUtil.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kPlate = "contentUI/common/shop/titlebg.png";
constexpr std::string_view kSubmit = "contentUI/common/shop/b_1.png";
constexpr std::string_view kPackages = "contentUI/common/shop/vi/t_2.png";
}  // namespace art

// Over the award selector of the sister panel, and under every popup.
constexpr int kVendorPriority = PaymentPanel::kTouchPriority - 4;
constexpr float kControlX = 980;
// The notice ticker lies at 1000.
constexpr int kOverTicker = 1001;

float bottomOf(const Node& node) { return node.getBoundingBox().origin.y; }

}  // namespace

VendorPayment::VendorPayment(PaymentGuiDelegate* host) : PaymentPanel(host, Page::TopUp) {
  const Size window = winSize();
  const auto plate = content().addAt(Sprite::create(art::kPlate), anchor::kBottom, {kControlX, window.height - 255});
  plate->addAt(LabelUtil::createLabelUtil(ConfigLoader::CFS("t_m14"), 40), plate->getCenter());

  vendors_ = addSelector("t_m13", PaymentVO::listVendor, bottomOf(*plate) - 20, 10, kVendorPriority);
  serial_ = addBox("t_m11", bottomOf(*vendors_) - 10);
  pin_ = addBox("t_m12", bottomOf(*serial_) - 10);

  const auto menu = addMenu(content(), kControlPriority);
  menu->addAt(ButtonUtil::createButtonWithImage(art::kSubmit, guarded(this, &VendorPayment::onBtnClicked)),
              anchor::kBottom, {924, bottomOf(*pin_) - pin_->getHeight() - 30});
  menu->addAt(ButtonUtil::createButtonWithImage(art::kPackages, guarded(this, &VendorPayment::onBtnNapIAP)),
              anchor::kBottomLeft, {window.width - 270, window.height - 193});

  tableNode().addAt(TitleView2::create(), anchor::kBottomLeft, {})->setData(PaymentVO::listCard);
}

Ref<PaymentPanel> VendorPayment::createOtherPage(PaymentGuiDelegate* host) { return GiftCard::create(host); }

void VendorPayment::onBtnClicked() {
  if (vendors_->getSelectedIndex() == SelectBoxUtil::kNoSelection) return showMessage("c_ca_5");
  const int cardType = vendors_->getSelectData().id;
  const std::string pin = StringUtil::trim(pin_->getText());
  const std::string serial = StringUtil::trim(serial_->getText());
  if (pin.empty()) return showMessage("c_ca_7");
  if (serial.empty()) return showMessage("c_ca_8");
  if (pin.size() > payment::kMaxTypedCode || serial.size() > payment::kMaxTypedCode) return showMessage("c_ca_9");
  payment::submitCard(cardType, pin, serial);
}

void VendorPayment::onBtnNapIAP() {
  if (ConfigLoader::getInstance().getRemoteConfig().isInAppPurchaseDisabled) {
    showTip("c_m122");
  } else {
    addChild(PaymentPopupView::create(), kOverTicker);
  }
  SoundManager::playButtonClick();
}

}  // namespace cardhall
