/*
 * Fills a popup with a table of notice titles and a scrolling text, both fed from the static list
 * in NewsVO. Construction asks the portal for the list unless an earlier popup already got it; the
 * answer is merged in by id, the table is reloaded and the first notice's text is requested. A
 * text is fetched once per notice, stored in the list, marked as read and from then on shown
 * without a request. The selection is kept as a notice id that cells and answers are compared
 * with, so it has to be changed before rows are redrawn.
 */
#include "shop/NewsView.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/CoreEvents.h"
#include "core/model/UserVO.h"
#include "core/portal/ApiAuthen.h"
#include "core/portal/PortalAnswer.h"
#include "engine/http/HttpClient.h"
#include "engine/widgets/ScrollView.h"
#include "shop/LoadingMark.h"
#include "ui/Kit.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kPanel = "contentUI/common/dialog/newsbg.png";
constexpr std::string_view kClose = "contentUI/common/profile/icon_close.png";
constexpr std::string_view kDivider = "contentUI/common/shop/vi/light.png";
constexpr std::string_view kMarker = "contentUI/common/dialog/select_noti.png";
constexpr std::string_view kTitle = "contentUI/common/dialog/dialog_text_thong_bao.png";
}  // namespace art

constexpr int kZ = 1000;
// The lower number is offered a touch first: the close button at -10003, then the table and the
// text at -10002, then the popup itself at -10001.
constexpr int kTouchPriority = -10001;
constexpr int kListPriority = -10002;
constexpr int kCloseMenuPriority = -10003;
constexpr Size kRowSize{290, 75};
constexpr Size kTextArea{540, 470};
constexpr int kTitleLimit = 25;
constexpr Vec2 kShiftOverText{90, -45};
constexpr int kHighlightTag = 51;

// Both go without a signature, so the token is the one secret in them.
std::string listUrl() {
  // The token is percent-encoded so that a character such as & or = in it cannot split the query.
  return fmt::format("http://{}/mapi/authen?method=get_notify&deviceId=custome&os=1&sk={}", ApiAuthen::domain,
                     percentEncode(UserVO::getToken()));
}

std::string detailUrl(int noticeId) {
  return fmt::format("http://{}/mapi/authen?method=get_notify_detail&deviceId=custome&os=1&sk={}&notify_id={}",
                     ApiAuthen::domain, percentEncode(UserVO::getToken()), noticeId);
}

// Turns the raw HTTP response into a PortalAnswer before the handler sees it, so both handlers can
// start with isUsable.
void get(std::string url, std::function<void(const PortalAnswer&)> onAnswer) {
  HttpClient::getInstance().get(std::move(url), [onAnswer = std::move(onAnswer)](const HttpResponse& response) {
    onAnswer(PortalAnswer::read(response));
  });
}

// False, with the player told, for anything but a success.
bool isUsable(const PortalAnswer& answer) {
  if (!answer.isDelivered) {
    showMessage("c_m12a");
    return false;
  }
  return answer.succeededOrReport();
}

// Null when no notice has the id. The pointer goes into the list itself, so a change made through
// it lasts, but it must not be kept while notices are added.
st_newsdata* findNotice(int id) {
  auto& notices = NewsVO::notifyData;
  const auto found = std::ranges::find(notices, id, &st_newsdata::id);
  return found == notices.end() ? nullptr : &*found;
}

class NewsItem : public TableViewCell {
 public:
  // For a row of 290 by 75 the centre is (145, 37.5): the divider is centred on the lower edge and
  // the marker sits against the right edge at half height.
  explicit NewsItem(Size size) {
    Node::setContentSize(size);
    title_ = addAt(LabelUtil::createLabelUtil("", 25, color::kWhite, {260, size.height}, font::kBold, HAlign::Left,
                                              VAlign::Center),
                   size.center() + Vec2{5, 5});
    addAt(Sprite::create(art::kDivider), anchor::kBottom, {145, 0})->setScale(0.3F);
    marker_ = addAt(Sprite::create(art::kMarker), anchor::kRight, {290, 37.5F});
    marker_->setVisible(false);
  }

  void setData(const st_newsdata& notice, bool isSelected) {
    title_->setString(StringUtil::utf8substr(notice.title, kTitleLimit));
    title_->setColor(NewsVO::isReadNewsId(notice.id) ? color::kGrey : color::kWhite);
    // Comes after the read colour: selecting turns the title grey even when the notice is unread,
    // while deselecting hides the marker and leaves the colour just set.
    showSelect(isSelected);
  }

  void showSelect(bool isOn) {
    marker_->setVisible(isOn);
    if (isOn) title_->setColor(color::kGrey);
  }

  void setHighlighted(bool isOn) {
    // A quick press and release would otherwise leave two scalings running on the title at once;
    // the tag finds the earlier one.
    title_->stopActionByTag(kHighlightTag);
    title_->runAction(scaleTo(0.3F, isOn ? 0.8F : 1.F), kHighlightTag);
  }

 private:
  Ref<Label> title_;
  Ref<Node> marker_;
};

}  // namespace

NewsView::NewsView() : Popup({.touchPriority = kTouchPriority, .outsideTouch = OutsideTouch::ClosesSilentlyOnPress}) {
  const auto panel = setPanel(Sprite::create(art::kPanel));
  const Size size = panel->getContentSize();
  emptyLabel_ =
      panel->addAt(LabelUtil::createLabelUtil(ConfigLoader::CFS("t_m41"), 35, color::kWhite, {614, 0}), {535, 251});
  emptyLabel_->setVisible(false);
  table_ = panel->addAt(TableView::create(*this, {290, 500}), anchor::kBottomLeft, {15, 19});
  table_->setVerticalFillOrder(FillOrder::TopDown);
  table_->setTouchPriority(kListPriority);
  table_->setDelegate(this);
  addMenu(*panel, kCloseMenuPriority, 10)
      ->addAt(ButtonUtil::createButtonWithImage(art::kClose, guarded(this, &Popup::close)), {0.62F, 0.62F},
              {size.width - 5, size.height - 15});
  panel->addAt(Sprite::create(art::kTitle), {size.width / 2, size.height - 50});

  textScroll_ = panel->addAt(ScrollView::create(kTextArea), anchor::kBottomLeft, {340, 34});
  textScroll_->setDirection(ScrollDirection::Vertical);
  textScroll_->setTouchPriority(kListPriority);
  // The width is fixed and the height left at 0, so the label grows with its text; showText
  // measures it afterwards.
  text_ = textScroll_->getContainer()->addAt(
      LabelUtil::createLabelUtil("", 25, color::kWhite, {kTextArea.width, 0}, font::kBold, HAlign::Left, VAlign::Top),
      anchor::kBottomLeft, {});
  // With a list kept from an earlier popup the rows are there at once, and requestListTitle then
  // asks for no more than the first notice's text.
  table_->reloadData();
  requestListTitle();
  // The list does not outlast the login, so the popup must not stay open over it.
  CoreEvents::getInstance().loggedOut.connect(this, &Node::removeFromParent);
}

void NewsView::open(int tag) {
  const auto view = create();
  addToScene(view, kZ);
  if (tag != kNoTag) view->setTag(tag);
  view->show();
}

Size NewsView::cellSizeForTable(const TableView&) { return kRowSize; }
int NewsView::numberOfCellsInTableView(const TableView&) { return static_cast<int>(NewsVO::notifyData.size()); }

Ref<TableViewCell> NewsView::tableCellAtIndex(TableView& table, int index) {
  auto cell = table.dequeueCell<NewsItem>();
  if (!cell) cell = make<NewsItem>(kRowSize);
  const st_newsdata& notice = NewsVO::notifyData[index];
  // The first row becomes the selection when there is none yet. It is the same notice whose text
  // is requested after the list is loaded, so marker and text agree.
  if (index == 0 && selectedId_ == kNoSelection) selectedId_ = notice.id;
  cell->setData(notice, notice.id == selectedId_);
  return cell;
}

void NewsView::tableCellTouched(TableView&, TableViewCell& cell) {
  // The index is checked against the present list, since the cell may have been laid out for a
  // longer one.
  if (cell.getIndex() >= std::ssize(NewsVO::notifyData)) return;
  SoundManager::playButtonClick();
  const int id = NewsVO::notifyData[cell.getIndex()].id;
  if (id == selectedId_) return;
  // The selection changes before the two redraws because tableCellAtIndex compares with it. Going
  // from notice 7 to notice 9, row 7 is rebuilt without the marker and row 9 with it.
  const int previous = std::exchange(selectedId_, id);
  refreshRow(previous);
  refreshRow(id);
  requestDetail(id);
}

void NewsView::tableCellHighlight(TableView&, TableViewCell& cell) {
  static_cast<NewsItem&>(cell).setHighlighted(true);
}

void NewsView::tableCellUnhighlight(TableView&, TableViewCell& cell) {
  static_cast<NewsItem&>(cell).setHighlighted(false);
}

// Finds the row by id at the time of the call, because list answers can add rows. An id that is
// not in the list redraws nothing.
void NewsView::refreshRow(int noticeId) {
  const auto& notices = NewsVO::notifyData;
  const auto found = std::ranges::find(notices, noticeId, &st_newsdata::id);
  if (found != notices.end()) table_->updateCellAtIndex(static_cast<int>(found - notices.begin()));
}

// The mark is centred on the panel while the list loads, and moved by (90, -45) towards the text
// area while a text loads.
void NewsView::onShowLoad(bool isShown, bool isShifted) {
  Node& panel = *getPanel();
  if (!isShown) return loading_mark::hide(panel);
  loading_mark::show(panel, panel.getCenter() + (isShifted ? kShiftOverText : Vec2{}));
}

void NewsView::requestListTitle() {
  if (isRequestedList()) {
    onShowLoad(false, false);
    if (NewsVO::notifyData.empty()) {
      emptyLabel_->setVisible(true);
    } else {
      requestDetail(NewsVO::notifyData.front().id);
    }
    return;
  }
  onShowLoad(true, false);
  get(listUrl(), guarded(this, &NewsView::onListAnswer));
}

void NewsView::onListAnswer(const PortalAnswer& answer) {
  onShowLoad(false, false);
  if (!isUsable(answer)) return;
  for (const Json& entry : answer.data.elements()) {
    const int id = entry["id"].asInt();
    if (!NewsVO::isExistId(id)) NewsVO::notifyData.push_back({.id = id, .title = entry["title"].asString()});
  }
  // Set after the answer has proved usable, so a failed request leaves the flag unset and the next
  // popup asks again.
  NewsVO::isRequestListNotify = true;
  if (answer.data.elements().empty()) {
    emptyLabel_->setVisible(true);
    return;
  }
  table_->reloadData();
  if (!NewsVO::notifyData.empty()) requestDetail(NewsVO::notifyData.front().id);
}

void NewsView::requestDetail(int noticeId) {
  if (const st_newsdata* notice = findNotice(noticeId); notice && notice->isTextLoaded) return showText(notice->text);
  onShowLoad(true, true);
  // Clears the previous notice's text, which would otherwise stand beside the newly marked title
  // until the answer comes.
  showText("");
  get(detailUrl(noticeId), guarded(this, &NewsView::onDetailAnswer));
}

// The text of a notice that was chosen before another is kept, and not shown.
void NewsView::onDetailAnswer(const PortalAnswer& answer) {
  onShowLoad(false, true);
  if (!isUsable(answer)) return;
  // The id is taken from the answer and not from the selection, which may have moved on while the
  // request was under way.
  const int id = answer.data["id"].asInt();
  st_newsdata* notice = findNotice(id);
  if (!notice) return;
  notice->text = answer.data["desc"].asString();
  notice->isTextLoaded = true;
  if (id == selectedId_) showText(notice->text);
  // The flag is saved before the row is redrawn, as the row asks NewsVO whether the notice is
  // read; the badge signal follows last, so its listeners find the flag set.
  NewsVO::saveNotifyIdKey(id, true);
  refreshRow(id);
  CoreEvents::getInstance().badgesChanged.emit();
}

void NewsView::showText(const std::string& text) {
  text_->setString(text);
  // The container is never lower than the view, and the text hangs from its top. A text 300 high
  // gives a container of 470, the text at y 170 and offset 0; one 800 high gives a container of
  // 800, the text at y 0 and offset -330, which shows its beginning.
  textScroll_->setContainerSize({kTextArea.width, std::max(kTextArea.height, text_->getHeight())});
  text_->setPosition({0, textScroll_->getContainerSize().height - text_->getHeight()});
  textScroll_->setContentOffset({0, kTextArea.height - textScroll_->getContainerSize().height});
}

}  // namespace cardhall
