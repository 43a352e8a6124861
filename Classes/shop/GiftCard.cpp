#include "shop/GiftCard.h"

#include "engine/widgets/EditBox.h"
#include "shop/HistoryView.h"
#include "shop/PayCardRequest.h"
#include "shop/TitleView2.h"
#include "shop/VendorPayment.h"
#include "ui/Kit.h"
#include "ui/widgets/SelectBoxUtil.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kPlate = "contentUI/common/shop/titlebg.png";
constexpr std::string_view kSubmit = "contentUI/common/shop/o23.png";
constexpr std::string_view kHistory = "contentUI/common/shop/history.png";
}  // namespace art

// An open vendor list lies over the award selector and takes touches first; both lie under every popup.
constexpr int kVendorPriority = PaymentPanel::kTouchPriority - 4;
constexpr int kAwardPriority = PaymentPanel::kTouchPriority - 2;
constexpr float kControlX = 980;

float bottomOf(const Node& node) { return node.getBoundingBox().origin.y; }

}  // namespace

GiftCard::GiftCard(PaymentGuiDelegate* host) : PaymentPanel(host, Page::Exchange) {
  const Size window = winSize();
  const auto plate = content().addAt(Sprite::create(art::kPlate), anchor::kBottom, {kControlX, window.height - 235});
  plate->addAt(LabelUtil::createLabelUtil(ConfigLoader::CFS("t_m15"), 40), plate->getCenter());

  vendors_ = addSelector("t_m13", PaymentVO::listVendor, bottomOf(*plate) - 20, 10, kVendorPriority);
  awards_ = addSelector("t_m16", PaymentVO::listAwardSelect, bottomOf(*vendors_) - 10, 9, kAwardPriority);
  const auto information = addBox("t_m17", bottomOf(*awards_) - 10);
  information->setPlaceholderFont(font::kBold, 20);
  information->setFontColor(color::kWhite);
  information->setTouchEnabled(false);

  addMenu(content(), kControlPriority)
      ->addAt(ButtonUtil::createButtonWithImage(art::kSubmit, guarded(this, &GiftCard::onBtnClicked)),
              {vendors_->getPosition().x - 55, bottomOf(*information) - information->getHeight()});
  tableNode().addAt(TitleView2::create(), anchor::kBottomLeft, {})->setData(PaymentVO::listAward);
  addMenu(content(), kControlPriority)
      ->addAt(ButtonUtil::createButtonWithImage(art::kHistory, guarded(this, &GiftCard::onBtnHistoryClick)),
              {250, 170});
  addAt(LabelUtil::createLabelUtil(ConfigLoader::CFS("t_m23"), 30), anchor::kBottom, {window.width / 2, 80}, -10);
}

Ref<PaymentPanel> GiftCard::createOtherPage(PaymentGuiDelegate* host) { return VendorPayment::create(host); }

void GiftCard::onBtnClicked() {
  if (vendors_->getSelectedIndex() == SelectBoxUtil::kNoSelection) return showMessage("c_ca_5");
  if (awards_->getSelectedIndex() == SelectBoxUtil::kNoSelection) return showMessage("c_ca_6");
  payment::submitAwardExchange(vendors_->getSelectData().id, awards_->getSelectData().id);
}

void GiftCard::onBtnHistoryClick() { HistoryView::open(); }

}  // namespace cardhall
