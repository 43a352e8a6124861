/*
 * Builds the two popups that cover the board: a table of past rolls and a scrolling picture of the
 * rules, both in the same frame. Each showing of the history sends a request; setData later takes
 * the rows and reloads the table, which asks tableCellAtIndex for a cell per row. Closing the
 * history only hides it, so that it can be shown again, while the rules popup leaves through its
 * base class. Both call notifyGone on the way out, which lets the owner bring the board back.
 */
#include "games/xocdia_taixiu/taixiu/view/TX_HistoryPopup.h"

#include <numeric>

#include <fmt/core.h>
#include <fmt/format.h>

#include "core/config/ConfigLoader.h"
#include "core/media/SoundManager.h"
#include "core/text/StringUtil.h"
#include "engine/render/Sprite.h"
#include "games/xocdia_taixiu/taixiu/MiniGameController.h"
#include "ui/widgets/ButtonUtil.h"
#include "ui/widgets/LabelUtil.h"

namespace cardhall {
namespace {

namespace art {
constexpr char kPanel[] = "contentUI/contentTaiXiu/popUp.png";
constexpr char kClose[] = "contentUI/common/profile/icon_close.png";
constexpr char kHeadings[] = "contentUI/contentTaiXiu/title_des.png";
constexpr char kSeparator[] = "contentUI/common/shop/vi/light.png";
constexpr char kRules[] = "contentUI/contentTaiXiu/text_huongdan_tx.png";
}  // namespace art

constexpr int kDimming = 125;
constexpr float kTitleSize = 52;
constexpr float kRowHeight = 80;
constexpr float kTableHeight = 380;
constexpr Vec2 kTableAt{15, 19};
constexpr float kHeadingsBelowTop = 105;
constexpr float kRulesHeight = 410;
constexpr Vec2 kRulesAt{55, 34};
constexpr float kRulesMargin = 80;
// A little past the button's middle: a button 50 wide reaches 31 to the left of its point and 19
// to the right.
constexpr Vec2 kCloseAnchor{0.62F, 0.62F};
constexpr float kWindowMargin = 10;

constexpr float kTextSize = 25;
constexpr float kTimeSize = 20;
constexpr float kBoxHeight = 30;
constexpr float kTextBelowTop = 10;
constexpr float kTimeY = 12;
constexpr Color kHighlight{255, 255, 0};
// Sums from 11 up are Tai and lower ones Xiu, so 4-5-2 is Tai and 4-4-2 is Xiu.
constexpr int kLowestTai = 11;

// The frame that both popups share: a title over the panel, and the close button at its corner.
Ref<Node> buildFrame(Popup& popup, Ref<Node> panel, std::string_view titleKey, Callback onClose) {
  const float pw = panel->getWidth();
  const float ph = panel->getHeight();
  // A window lower than the panel shrinks it to fit.
  const float room = winSize().height - 2 * kWindowMargin;
  // On a window 720 high the room is 700, so a panel 875 high is scaled by 0.8. The title and the
  // button are its children and shrink with it.
  if (ph > room) panel->setScale(room / ph);
  panel->addAt(LabelUtil::createLabelUtil(ConfigLoader::CFS(titleKey), kTitleSize), anchor::kTop, {pw / 2, ph - 10});
  // One below the popup's own priority, so that the button gets the touch before the popup does.
  addMenu(*panel, popup.getTouchPriority() - 1)
      ->addAt(ButtonUtil::createButtonWithImage(art::kClose, std::move(onClose)), kCloseAnchor, {pw - 5, ph - 15});
  return panel;
}

std::string sideName(bool isTai) { return ConfigLoader::CFS(isTai ? "t_m56" : "t_m57"); }

std::string amount(Gold value) { return StringUtil::formatMoneyThousandNumber(value, 3); }

}  // namespace

TX_HistoryItem::TX_HistoryItem(Size size) {
  setContentSize(size);
  const float top = size.height - kTextBelowTop;
  // Makes an empty label centred on x and hung from the row's top; setData fills it. The headings
  // are one picture, so these positions have to be kept in line with it by hand. The first column,
  // at 55 and 108 wide, runs from 1 to 109.
  const auto column = [&](float x, float width, Color color, float fontSize = kTextSize) {
    auto label =
        LabelUtil::createLabelUtil("", fontSize, color, {width, kBoxHeight}, font::kBold, HAlign::Center, VAlign::Top);
    return addAt(label, anchor::kTop, {x, top});
  };
  turnId_ = column(55, 108, kHighlight);
  date_ = column(190, 140, color::kWhite);
  // The time stands under the date, at the same x, but is measured from the row's foot.
  time_ = addAt(LabelUtil::createLabelUtil("", kTimeSize, kHighlight, {108, kBoxHeight}, font::kBold, HAlign::Center,
                                           VAlign::Bottom),
                anchor::kBottom, {190, kTimeY});
  side_ = column(352, 108, color::kWhite);
  winner_ = column(449, 88, kHighlight);
  dice_ = column(507, 88, color::kWhite);
  bet_ = column(600, 108, color::kWhite);
  refund_ = column(700, 108, color::kWhite);
  result_ = column(800, 108, color::kWhite);
  addAt(Sprite::create(art::kSeparator), anchor::kBottom, {size.width / 2, 0});
}

// Cells are reused for other rows, so every label must be set here, even to an empty text.
void TX_HistoryItem::setData(const st_TX_ResultDetail& row) {
  row_ = row;
  turnId_->setString(std::to_string(row.turnId));
  date_->setString(row.date);
  time_->setString(row.time);
  // A roll without a bet of the player's names no side.
  side_->setString(row.side == TaiXiuSide::None ? "" : sideName(row.side == TaiXiuSide::Tai));
  dice_->setString(fmt::format("({})", fmt::join(row.dice, "-")));
  // The winner is worked out from the dice, not read from the row, and is named even when the
  // player did not bet.
  winner_->setString(sideName(std::accumulate(row.dice.begin(), row.dice.end(), 0) >= kLowestTai));
  bet_->setString(amount(row.bet));
  refund_->setString(amount(row.refund));
  // Only a gain gets a plus sign; zero and losses are passed to the formatter as they are.
  result_->setString(row.result > 0 ? "+" + amount(row.result) : amount(row.result));
}

TX_HistoryPopup::TX_HistoryPopup(int touchPriority)
    : TX_BoardPopup(
          {.touchPriority = touchPriority, .dimming = kDimming, .outsideTouch = OutsideTouch::ClosesSilentlyOnPress}) {
  const auto panel = setPanel(Sprite::create(art::kPanel));
  buildFrame(*this, panel, "t_m70", guarded(this, &TX_HistoryPopup::close));
  panel->addAt(Sprite::create(art::kHeadings), anchor::kTop,
               {panel->getWidth() / 2, panel->getHeight() - kHeadingsBelowTop});
  table_ =
      panel->addAt(TableView::create(*this, {panel->getWidth() - 10, kTableHeight}), anchor::kBottomLeft, kTableAt);
  table_->setDirection(ScrollDirection::Vertical);
  table_->setVerticalFillOrder(FillOrder::BottomUp);
  table_->setDelegate(this);
  table_->setTouchPriority(touchPriority - 1);
  // There are no rows yet; they come through setData after the popup is shown.
  table_->reloadData();
}

void TX_HistoryPopup::setVisible(bool isVisible) {
  Node::setVisible(isVisible);
  // Rows from the last showing stay in the table until the answer arrives.
  if (isVisible) MiniGameController::getInstance().TX_sendGetHistory();
}

void TX_HistoryPopup::close() {
  SoundManager::playCloseWindow();
  // Hides the popup without removing it, because the board keeps it for the next opening.
  Node::setVisible(false);
  notifyGone();
}

// Same as close, but without the sound.
void TX_HistoryPopup::onTouchOutside() {
  Node::setVisible(false);
  notifyGone();
}

void TX_HistoryPopup::setData(std::vector<st_TX_ResultDetail> rows) {
  rows_ = std::move(rows);
  table_->reloadData();
}

Size TX_HistoryPopup::cellSizeForTable(const TableView&) { return {getPanel()->getWidth() - 10, kRowHeight}; }

Ref<TableViewCell> TX_HistoryPopup::tableCellAtIndex(TableView& table, int index) {
  // A cell no longer in use is taken again if there is one; a new one is made only when there is
  // none.
  auto row = table.dequeueCell<TX_HistoryItem>();
  if (!row) row = TX_HistoryItem::create(cellSizeForTable(table));
  // An index outside the rows throws instead of reading past the end.
  row->setData(rows_.at(static_cast<std::size_t>(index)));
  return row;
}

TX_HelpPopup::TX_HelpPopup(int touchPriority)
    : TX_BoardPopup(
          {.touchPriority = touchPriority, .dimming = kDimming, .outsideTouch = OutsideTouch::ClosesSilentlyOnPress}) {
  const auto panel = setPanel(Sprite::create(art::kPanel));
  buildFrame(*this, panel, "t_m69", guarded(this, &TX_HelpPopup::close));
  scroll_ =
      panel->addAt(ScrollView::create({panel->getWidth() - kRulesMargin, kRulesHeight}), anchor::kBottomLeft, kRulesAt);
  scroll_->setDirection(ScrollDirection::Vertical);
  scroll_->setTouchPriority(touchPriority - 1);
  const auto rules = scroll_->getContainer()->addAt(Sprite::create(art::kRules), anchor::kBottomLeft, {});
  scroll_->setContainerSize(rules->getContentSize());
  // Starts at the top of the rules: a picture 1000 high in a window of 410 gets an offset of -590.
  // The container takes the picture's size first, so that the offset fits its content.
  scroll_->setContentOffset({0, kRulesHeight - rules->getHeight()});
}

// Told before it leaves, while it still has its parent.
void TX_HelpPopup::close() {
  notifyGone();
  TX_BoardPopup::close();
}

void TX_HelpPopup::onTouchOutside() {
  // The same order as in close: the notice goes out before the base class handles the touch.
  notifyGone();
  TX_BoardPopup::onTouchOutside();
}

}  // namespace cardhall
