#include "shop/EmailView.h"

#include <algorithm>

#include "core/CoreEvents.h"
#include "core/model/Records.h"
#include "core/portal/ApiPortal.h"
#include "shop/LoadingMark.h"
#include "shop/PayCardRequest.h"
#include "ui/Kit.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kClose = "contentUI/common/profile/icon_close.png";
constexpr std::string_view kTitle = "contentUI/common/dialog/text_homthu.png";
constexpr std::string_view kIcon = "contentUI/common/login/button_mail.png";
constexpr std::string_view kDivider = "contentUI/common/shop/vi/light.png";
constexpr std::string_view kDetailFrame = "contentUI/common/dialog/email_bg.png";
constexpr std::string_view kSubmit = "contentUI/common/shop/b_1.png";
}  // namespace art

constexpr int kZ = 1000;
constexpr int kDetailZ = 10;
constexpr int kTouchPriority = -9000;
constexpr int kTablePriority = -9002;
constexpr int kCloseMenuPriority = -9003;
constexpr Size kRowSize{1017, 90};
constexpr Color kReadColor{170, 176, 62};

class EmailItem : public TableViewCell {
 public:
  explicit EmailItem(Size size) {
    Node::setContentSize(size);
    title_ = addAt(LabelUtil::createLabelUtil("", 30, color::kWhite, {787, size.height}, font::kBold, HAlign::Left,
                                              VAlign::Center),
                   size.center() + Vec2{5, 5});
    icon_ = addAt(Sprite::create(art::kIcon), anchor::kLeft, {3, size.height / 2});
    addAt(Sprite::create(art::kDivider), anchor::kBottom, {size.width / 2, 0});
  }

  void setData(const st_emaildata& mail, bool isOpened) {
    title_->setString(mail.title);
    title_->setColor(isOpened || EmailVO::isReadEmailId(mail.id) ? kReadColor : color::kYellow);
  }
  void setHighlighted(bool isOn) { icon_->setColor(isOn ? color::kGrey : color::kWhite); }

 private:
  Ref<Label> title_;
  Ref<Node> icon_;
};

int indexOf(int mailId) {
  const auto& mails = EmailVO::emailData;
  const auto found = std::ranges::find(mails, mailId, &st_emaildata::id);
  return found == mails.end() ? -1 : static_cast<int>(found - mails.begin());
}

}  // namespace

EmailView::EmailView() : Popup({.touchPriority = kTouchPriority, .dimming = 225}) {
  const Size window = winSize();
  emptyLabel_ =
      addAt(LabelUtil::createLabelUtil(ConfigLoader::CFS("t_m42"), 35, color::kWhite, {614, 0}), window.center());
  emptyLabel_->setVisible(false);
  table_ = addAt(TableView::create(*this, {1020, window.height - 150}), anchor::kBottomLeft, {126, 17});
  table_->setVerticalFillOrder(FillOrder::TopDown);
  table_->setTouchPriority(kTablePriority);
  table_->setDelegate(this);
  addMenu(*this, kCloseMenuPriority)
      ->addAt(ButtonUtil::createButtonWithImage(art::kClose, guarded(this, &Popup::close)), {0.62F, 0.62F},
              {window.width - 45, window.height - 45});
  addAt(Sprite::create(art::kTitle), {window.width / 2, window.height - 70});
  table_->reloadData();
  requestListTitle();
  CoreEvents::getInstance().loggedOut.connect(this, &Node::removeFromParent);
}

void EmailView::open() {
  const auto view = create();
  addToScene(view, kZ);
  SoundManager::playShowWindow();
}

Size EmailView::cellSizeForTable(const TableView&) { return kRowSize; }
int EmailView::numberOfCellsInTableView(const TableView&) { return static_cast<int>(EmailVO::emailData.size()); }

Ref<TableViewCell> EmailView::tableCellAtIndex(TableView& table, int index) {
  auto cell = table.dequeueCell<EmailItem>();
  if (!cell) cell = make<EmailItem>(kRowSize);
  const st_emaildata& mail = EmailVO::emailData[index];
  cell->setData(mail, std::ranges::count(openedIds_, mail.id) > 0);
  return cell;
}

void EmailView::tableCellTouched(TableView&, TableViewCell& cell) {
  if (cell.getIndex() >= std::ssize(EmailVO::emailData)) return;
  SoundManager::playButtonClick();
  requestDetail(EmailVO::emailData[cell.getIndex()].id);
}

void EmailView::tableCellHighlight(TableView&, TableViewCell& cell) {
  static_cast<EmailItem&>(cell).setHighlighted(true);
}

void EmailView::tableCellUnhighlight(TableView&, TableViewCell& cell) {
  static_cast<EmailItem&>(cell).setHighlighted(false);
}

void EmailView::onShowLoad(bool isShown) {
  table_->setTouchEnabled(true);
  if (isShown) {
    loading_mark::show(*this, getCenter());
  } else {
    loading_mark::hide(*this);
  }
}

void EmailView::showEmptyLabel() { emptyLabel_->setVisible(true); }

void EmailView::requestListTitle() {
  if (isRequestedList()) {
    if (EmailVO::emailData.empty()) showEmptyLabel();
    return onShowLoad(false);
  }
  onShowLoad(true);
  ApiPortal(ApiPortal::kNews, "get_news").sendRequest(guarded(this, &EmailView::onListAnswer));
}

void EmailView::onListAnswer(const PortalAnswer& answer) {
  onShowLoad(false);
  if (!answer.isDelivered) return showMessage("c_m12a");
  if (!answer.isSuccess()) return;
  for (const Json& entry : answer.data.elements()) {
    const st_emaildata mail{
        .id = entry["id"].asInt(), .title = entry["title"].asString(), .status = entry["status"].asInt()};
    if (EmailVO::isExistId(mail.id)) {
      EmailVO::updateEmailDataTitle(mail.id, mail);
    } else {
      EmailVO::emailData.push_back(mail);
    }
  }
  sortHighestFirst(EmailVO::emailData.begin(), EmailVO::emailData.end(), &st_emaildata::id);
  if (answer.data.elements().empty()) {
    showEmptyLabel();
  } else {
    table_->reloadData();
  }
  EmailVO::isRequestListEmail = true;
}

void EmailView::requestDetail(int mailId) {
  if (const st_emaildata* mail = EmailVO::find(mailId); mail && mail->isDetailLoaded) {
    openDetail(*mail);
    return onShowLoad(false);
  }
  onShowLoad(true);
  ApiPortal(ApiPortal::kNews, "get_news_detail")
      .putParams("new_id", mailId)
      .sendRequest(guarded(this, &EmailView::onDetailAnswer));
}

void EmailView::onDetailAnswer(const PortalAnswer& answer) {
  onShowLoad(false);
  if (!answer.isDelivered) return showMessage("c_m12a");
  if (!answer.isSuccess()) return;
  const Json& detail = answer.data;
  st_emaildata* mail = EmailVO::find(detail["id"].asInt());
  if (!mail) return;
  mail->description = detail["desc"].asString();
  mail->isDetailLoaded = true;
  mail->pin = detail["pin"].asString();
  mail->serial = detail["seri"].asString();
  mail->type = detail["type"].asInt();
  mail->vendor = detail["vendor"].asInt();
  mail->status = detail["status"].asInt();
  openDetail(*mail);
  CoreEvents::getInstance().badgesChanged.emit();
}

void EmailView::openDetail(const st_emaildata& mail) {
  const auto detail = EmailDetailView::create();
  detail->setContent(mail);
  addChild(detail, kDetailZ);
  detail->show();
  if (std::ranges::count(openedIds_, mail.id) == 0) openedIds_.push_back(mail.id);
  if (const int index = indexOf(mail.id); index >= 0) table_->updateCellAtIndex(index);
}

EmailDetailView::EmailDetailView()
    : DetailDialog(
          {.frame = art::kDetailFrame, .grow = {20, 0}, .secondButton = art::kSubmit, .okY = 30, .secondY = 26}) {
  const Size size = getPanel()->getContentSize();
  title_ =
      getPanel()->addAt(LabelUtil::createLabelUtil("", 40), anchor::kCenter, {size.width / 2, size.height - 50}, 1);
}

void EmailDetailView::setContent(const st_emaildata& mail) {
  mail_ = mail;
  getText()->setString(mail.description);
  title_->setString(mail.title);
  shrinkToWidth(*title_, getPanel()->getWidth() - 60);
  if (mail.type != st_emaildata::kCarriesCard || !ConfigLoader::getInstance().enable_payment()) showOkOnly();
}

void EmailDetailView::onSecondButton() { payment::submitCard(mail_.vendor, mail_.pin, mail_.serial); }

}  // namespace cardhall
