/*
 * Offers a row of chips to bet with and remembers which one is selected. Showing and hiding both
 * go through offer, which takes the number of chips to present, 0 for a hidden bar. The selection
 * is held as an index, while the chips themselves carry the values that the payments read.
 */
#include "games/xocdia_taixiu/xocdia/view/XocDiaBetView.h"

#include "games/xocdia_taixiu/xocdia/view/XocDiaLook.h"
#include "ui/Kit.h"

namespace cardhall {

namespace art {
constexpr char kReBet[] = "contentUI/contentXocDia/button_datlai.png";
}

namespace {

constexpr float kChipSpacing = 100;
constexpr float kLabelY = 50;
constexpr float kRestingY = 70;
constexpr float kSelectedY = 100;
constexpr float kRiseSeconds = 0.2F;

Ref<Sprite> createPressedChip(int index) {
  auto chip = Sprite::create(art::xocDiaChip(index));
  chip->setColor(color::kGrey);
  return chip;
}

void slideToHeight(Node& node, float y) {
  // A move still under way from the last selection would pull against the new one.
  node.stopAllActions();
  node.runAction(eased(slowingDown(), moveTo(kRiseSeconds, {node.getPosition().x, y})));
}

}  // namespace

XocDiaChipBtn::XocDiaChipBtn(int index, Callback onTap)
    : Button(Sprite::create(art::xocDiaChip(index)), createPressedChip(index), std::move(onTap)),
      label_(addAt(LabelUtil::createLabelUtil("", 30), anchor::kCenter, getCenter())) {}

void XocDiaChipBtn::setBetValue(Gold value) {
  value_ = value;
  label_->setString(StringUtil::formatMoneyNumber(value));
  shrinkToWidth(*label_, kChipSpacing - 6);
}

void XocDiaChipBtn::setSelected(bool isSelected) {
  const float y = isSelected ? kSelectedY : kRestingY;
  label_->setColor(isSelected ? color::kYellow : color::kWhite);
  slideToHeight(*this, y);
  // The label is a child of the chip, so it moves down as the chip moves up: 50 - 70 = -20 at rest
  // and 50 - 100 = -50 when selected, which both put it at 50 in the bar.
  slideToHeight(*label_, kLabelY - y);
}

XocDiaBetView::XocDiaBetView() : reBetButton_(createRequestButton(art::kReBet, {})) {
  setContentSize({winSize().width, reBetButton_->getHeight()});
  const auto menu = addMenu(*this);
  menu->addAt(reBetButton_, {getWidth() - 200, getHeight()});
  for (int index = 0; index < kChipCount; ++index) {
    const auto chip = XocDiaChipBtn::create(index, guarded(this, [this, index] { doSelectChip(index); }));
    chips_.push_back(menu->addAt(chip, anchor::kBottom, getCenter() + Vec2{index * kChipSpacing - 200, 0}));
  }
  hide();
}

void XocDiaBetView::setBetsValue(const std::vector<Gold>& values) {
  // Surplus values are ignored, and chips without a new value keep the old one.
  for (std::size_t index = 0; index < std::min(values.size(), chips_.size()); ++index) {
    chips_[index]->setBetValue(values[index]);
  }
}

void XocDiaBetView::doSelectChip(int index) {
  selected_ = index;
  for (int other = 0; other < kChipCount; ++other) chips_[other]->setSelected(other == index);
}

void XocDiaBetView::show(bool hasDealer) {
  const int chipCount = hasDealer ? kChipCount - 1 : kChipCount;
  // With a dealer, chips 0 to 3 are on offer, so a selected chip 4 falls back to 0; a lower choice
  // survives from game to game.
  if (selected_ == kNoChip || selected_ >= chipCount) doSelectChip(0);
  offer(chipCount);
}

void XocDiaBetView::hide() { offer(0); }

void XocDiaBetView::holdReBet(bool isHeld) { holdButton(*reBetButton_, isHeld); }

void XocDiaBetView::offer(int chipCount) {
  for (int index = 0; index < kChipCount; ++index) offerButton(*chips_[index], index < chipCount);
  offerButton(*reBetButton_, chipCount > 0);
  setVisible(chipCount > 0);
}

}  // namespace cardhall
