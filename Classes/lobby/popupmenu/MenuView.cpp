/*
 * Shows a panel of rows stacked upwards and hides it when a touch lands outside them.
 * MenuView::show switches the layer and its rows together, so a hidden menu takes no touches.
 */
#include "lobby/popupmenu/MenuView.h"

#include "ui/widgets/LabelUtil.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kPanel = "contentUI/game_result_inner_bg.9.png";
}

constexpr int kCoverPriority = -1001;
// Lower than the cover's number, so a row is asked first and the cover gets just the touches that
// the rows turn down.
constexpr int kRowPriority = -3002;

}  // namespace

MenuItem::MenuItem(std::string_view picture, Size size, Ref<Node> icon, std::string_view caption)
    : NinePatch(picture, size), icon_(addAt(std::move(icon), {0, size.height / 2})) {
  addAt(LabelUtil::createLabelUtil(caption, 20), anchor::kLeft, {icon_->getWidth(), size.height / 2});
  setPressed(false);
  setTouchPriority(kRowPriority);
}

bool MenuItem::touchBegan(const Touch& touch) {
  if (!containsWorldPoint(touch.location)) return false;
  setPressed(true);
  return true;
}

void MenuItem::setPressed(bool isPressed) {
  setColor(isPressed ? color::kBlack : color::kWhite);
  icon_->setColor(isPressed ? color::kWhite : color::kGrey);
}

MenuView::MenuView() : panel_(addChild(NinePatch::create(art::kPanel))) {
  setTouchPriority(kCoverPriority);
  show(false);
}

void MenuView::addItem(const Ref<MenuItem>& row) {
  const float y = rows_.empty() ? 0 : rows_.back()->getBoundingBox().top() + 5;
  // The panel widens only for a wider row: at 100, a row of 180 makes it 200. The first row
  // replaces the picture's own height.
  const float width = panel_->getWidth() < row->getWidth() ? row->getWidth() + 20 : panel_->getWidth();
  panel_->setContentSize({width, (rows_.empty() ? 0 : panel_->getHeight()) + row->getHeight() + 10});
  // Without this, a row added to a hidden menu could still take touches.
  row->setTouchEnabled(isTouchEnabled());
  rows_.push_back(panel_->addAt(row, anchor::kBottomLeft, {25, y}));
}

void MenuView::show(bool isShown) {
  setVisible(isShown);
  setTouchEnabled(isShown);
  for (const auto& row : rows_) row->setTouchEnabled(isShown);
}

bool MenuView::touchBegan(const Touch&) {
  show(false);
  return true;
}

}  // namespace cardhall
