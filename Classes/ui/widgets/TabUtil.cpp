#include "ui/widgets/TabUtil.h"

#include "engine/render/Sprite.h"

namespace cardhall {
namespace {

constexpr float kButtonY = 15;
// Nodes take touches even while hidden, so a hidden area also moves out of reach.
constexpr Vec2 kOutOfReach{10000, 10000};

}  // namespace

// The selected tab's button is disabled: that shows the active look and keeps it from being pressed again.
TabUtil::TabUtil(Ref<Node> normalLook, Ref<Node> activeLook) : button_(Button::create(std::move(normalLook), nullptr)) {
  button_->setDisabledLook(std::move(activeLook));
}

TabUtil::TabUtil(std::string_view normalPicture, std::string_view activePicture)
    : TabUtil(Sprite::create(normalPicture), Sprite::create(activePicture)) {}

void TabUtil::setSelected(bool isSelected) {
  button_->setEnabled(!isSelected);
  area_->setVisible(isSelected);
  area_->setPosition(isSelected ? Vec2{} : kOutOfReach);
}

TabViewUtil::TabViewUtil() : menu_(addChild(Menu::create())) {}

void TabViewUtil::addTab(Ref<TabUtil> tab) {
  const int index = getTabCount();
  menu_->addChild(tab->getButton())->setCallback(guarded(this, [this, index] { onTabSelect(index); }));
  addChild(tab->getArea());
  if (index == 0) {
    current_ = index;
    tab->onSelected();
  } else {
    tab->onUnselected();
  }
  tabs_.push_back(std::move(tab));
  updateGui();
}

void TabViewUtil::onTabSelect(int index) {
  if (index == current_ || index < 0 || index >= getTabCount()) return;
  tabs_[index]->onSelected();
  tabs_[std::exchange(current_, index)]->onUnselected();
  tabSelected.emit(index);
}

void TabViewUtil::setTabGap(float gap) {
  gap_ = gap;
  updateGui();
}

int TabViewUtil::getTabPositionX(int index) const {
  int widths = 0;
  for (int before = 0; before < index; ++before) widths += static_cast<int>(getTabAt(before)->getButton()->getWidth());
  return widths + static_cast<int>(gap_ * index);
}

int TabViewUtil::indexFromTab(const TabUtil& tab) const {
  for (int index = 0; index < getTabCount(); ++index) {
    if (tabs_[index].get() == &tab) return index;
  }
  return kNoTab;
}

void TabViewUtil::updateGui() {
  for (int index = 0; index < getTabCount(); ++index) {
    tabs_[index]->getButton()->place(anchor::kBottomLeft, {getTabPositionX(index), kButtonY});
  }
}

}  // namespace cardhall
