/*
 * Offers purchases in two popups that share no state. The first lays out a fixed set of package
 * buttons, and a tap passes the package number to ModelLocator, which takes the purchase from
 * there. The second copies PaymentVO::listIAP into the rows of a ColumnList and has to be reloaded
 * when that list changes.
 */
#include "shop/PaymentPopupView.h"

#include <fmt/core.h>

#include "core/host/ModelLocator.h"
#include "core/model/PaymentVO.h"
#include "shop/ColumnList.h"
#include "ui/Kit.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kFrame = "contentUI/common/rank/bg.png";
constexpr std::string_view kClose = "contentUI/common/ulti/btn_closed.png";
constexpr std::string_view kTitle = "contentUI/common/shop/vi/t_1.png";
constexpr std::string_view kLight = "contentUI/common/login/light.png";
constexpr std::string_view kItemButton = "contentUI/common/shop/pid_123.png";
}  // namespace art

constexpr int kTouchPriority = -10001;
constexpr int kCloseMenuPriority = -10003;
// The store's item for the purchase signing.
constexpr std::string_view kStoreItem = "p";

// The number chooses the button's picture and is also what the purchase request carries, so the
// two cannot drift apart.
struct Package {
  int number;
  Vec2 position;
};
// Positions are in the frame's coordinates: packages 1 and 2 in the upper row at y 375, packages 3
// to 5 in the lower one at y 140.
constexpr Package kPackages[] = {{1, {292, 375}}, {2, {535, 375}}, {3, {173, 140}}, {4, {415, 140}}, {5, {656, 140}}};

constexpr int kListPriority = -9000;
constexpr int kListButtonPriority = -9031;

}  // namespace

PaymentPopupView::PaymentPopupView()
    : Popup({.touchPriority = kTouchPriority, .dimming = 190, .outsideTouch = OutsideTouch::ClosesSilentlyOnPress}) {
  const auto frame = setPanel(Sprite::create(art::kFrame));
  // Only what lies on the frame is drawn.
  frame->setCascading(false);
  // Cascading has to be off by now, or the zero opacity would pass on to the buttons and the
  // title. The frame still gives the popup its size and its place.
  frame->setOpacity(0);
  const Size size = frame->getContentSize();
  packages_ = addMenu(*frame, kTouchPriority - 1);
  for (const Package& package : kPackages) {
    packages_->addAt(
        ButtonUtil::createButtonWithImage(fmt::format("contentUI/common/shop/vi/package_{}.png", package.number),
                                          [number = package.number] { onPaymentPackage(number); }),
        package.position);
  }
  const Size window = winSize();
  // Hangs on the popup and not on the frame, because the button belongs in the corner of the
  // window, 15 from both edges.
  addMenu(*this, kCloseMenuPriority)
      ->addAt(ButtonUtil::createButtonWithImage(art::kClose, guarded(this, &Popup::close)), anchor::kTopRight,
              {window.width - 15, window.height - 15});
  frame->addAt(Sprite::create(art::kTitle), {size.width / 2, size.height - 70});
  frame->addAt(Sprite::create(art::kLight), {size.width / 2, size.height - 110})->setScale(0.6F);
}

// Moves the popup and its packages together; the close button keeps its own priority. With -500
// the packages get -501 and the close button stays at -10003.
void PaymentPopupView::setTouchPriority(int priority) {
  Popup::setTouchPriority(priority);
  // The menu is null until the constructor has made it.
  if (packages_) packages_->setTouchPriority(priority - 1);
}

void PaymentPopupView::onPaymentPackage(int package) {
  ModelLocator::getInstance().callOutPayment(std::string(kStoreItem), package);
}

IAPView::IAPView() : Popup({.touchPriority = kListPriority, .dimming = 0}) {
  const Size window = winSize();
  // Leaves a strip 170 high free at the top of the window. With a window 720 high the list is 550
  // high, its title bar begins at y 483 and its table takes the lowest 440.
  const Size size{window.width, window.height - 170};
  setContentSize(size);
  addChild(ColorLayer::create(color::kBlack, kOpaque, size));
  list_ = addAt(ColumnList::create(
                    {.width = size.width,
                     .barBottom = size.height - 67,
                     .tableHeight = size.height - 110,
                     .titles = {ConfigLoader::CFS("t_m51"), ConfigLoader::CFS("t_m52"), ConfigLoader::CFS("t_m53")},
                     .buttonPicture = art::kItemButton,
                     .touchPriority = kListButtonPriority},
                    [](int) {}),
                anchor::kBottomLeft, {});
  reloadData();
}

// Builds a complete new set of rows on each call, so nothing of the earlier list remains; an empty
// list gives no rows. The texts follow the order of the column titles set in the constructor.
void IAPView::reloadData() {
  std::vector<ColumnRow> rows;
  rows.reserve(PaymentVO::listIAP.size());
  for (const st_IAP& item : PaymentVO::listIAP)
    rows.push_back({.texts = {item.price, item.amount, item.title}, .hasButton = true});
  list_->setRows(std::move(rows));
}

// Only inside its own rectangle, which leaves the top bar free.
bool IAPView::touchBegan(const Touch& touch) { return isShown() && containsWorldPoint(touch.location); }

}  // namespace cardhall
