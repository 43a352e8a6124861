#include "shop/HistoryView.h"

#include <fmt/core.h>

#include "core/CoreEvents.h"
#include "core/model/PaymentVO.h"
#include "core/portal/ApiPayment.h"
#include "shop/ColumnList.h"
#include "shop/PayCardRequest.h"
#include "ui/Kit.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kClose = "contentUI/common/profile/icon_close.png";
constexpr std::string_view kTitle = "contentUI/common/shop/tittle-lichSuGD.png";
constexpr std::string_view kDetail = "contentUI/common/shop/chitiet.png";
constexpr std::string_view kFrame = "contentUI/common/dialog/dialog_khung_dialog.png";
constexpr std::string_view kTopUp = "contentUI/common/login/iu_12.png";
}  // namespace art

constexpr int kTouchPriority = -9000;
constexpr int kButtonPriority = -9031;
constexpr int kZ = 998;
constexpr int kDetailZ = 999;
constexpr int kDelivered = 1;

std::string cardValue(const st_History& record) {
  return StringUtil::formatNumber(PaymentVO::getPriceOfItem(record.itemId)) + ConfigLoader::CFS("c_vnd");
}

ColumnRow rowOf(const st_History& record) {
  return {.texts = {record.createdTime, PaymentVO::getVendorName(record.vendorId) + " " + cardValue(record),
                    ConfigLoader::CFS(fmt::format("t_m_stt_{}", record.status))},
          .hasButton = record.status == kDelivered};
}

}  // namespace

HistoryView::HistoryView() : Popup({.touchPriority = kTouchPriority, .dimming = 230}) {
  const Size window = winSize();
  const Vec2 close{window.width - 80, window.height - 80};
  addMenu(*this, kButtonPriority, 1)
      ->addAt(ButtonUtil::createButtonWithImage(art::kClose, guarded(this, &Popup::close)), close);
  addAt(Sprite::create(art::kTitle), anchor::kTop, {window.width / 2, window.height - 20});
  list_ = addAt(ColumnList::create({.width = window.width,
                                    .barBottom = close.y - 67 - 50,
                                    .tableHeight = window.height - 230,
                                    .titles = {ConfigLoader::CFS("t_m24"), ConfigLoader::CFS("t_m25"),
                                               ConfigLoader::CFS("t_m26"), ConfigLoader::CFS("t_m27")},
                                    .buttonPicture = art::kDetail,
                                    .touchPriority = kButtonPriority},
                                   guarded(this, &HistoryView::detailOnClick)),
                anchor::kBottomLeft, {});
  reloadData();
  CoreEvents::getInstance().historyChanged.connect(this, &HistoryView::reloadData);
  CoreEvents::getInstance().loggedOut.connect(this, &Node::removeFromParent);
}

void HistoryView::open() {
  const auto view = create();
  addToScene(view, kZ);
  view->setTag(kTag);
  SoundManager::playShowWindow();
  ApiPayment::getHistory();
}

void HistoryView::reloadData() {
  std::vector<ColumnRow> rows;
  rows.reserve(HistoryVO::data.size());
  for (const st_History& record : HistoryVO::data) rows.push_back(rowOf(record));
  list_->setRows(std::move(rows));
}

void HistoryView::detailOnClick(int row) {
  if (row >= std::ssize(HistoryVO::data)) return;
  const auto detail = HistoryDetail::create();
  addToScene(detail, kDetailZ);
  detail->setTag(HistoryDetail::kTag);
  detail->show();
  detail->setContent(HistoryVO::data[row]);
}

HistoryDetail::HistoryDetail() : DetailDialog({.frame = art::kFrame, .grow = {0, 100}, .secondButton = art::kTopUp}) {
  getPanel()->addAt(Sprite::create(kTitlePicture), anchor::kCenter,
                    {getPanel()->getWidth() / 2, getPanel()->getHeight() - 60}, 1);
}

void HistoryDetail::setContent(const st_History& record) {
  record_ = record;
  getText()->setString(ConfigLoader::CFS("t_m33", StringUtil::toUpper(PaymentVO::getVendorName(record.vendorId)),
                                         StringUtil::formatNumber(PaymentVO::getPriceOfItem(record.itemId)),
                                         record.serial, record.pin));
}

void HistoryDetail::onSecondButton() { payment::submitCard(record_.vendorId, record_.pin, record_.serial); }

}  // namespace cardhall
