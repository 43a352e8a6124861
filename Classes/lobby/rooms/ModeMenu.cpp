/*
 * Lays out the pictures from left to right and keeps the value of the chosen one; a tap and a call
 * from outside both go through itemTouched.
 */
#include "lobby/rooms/ModeMenu.h"

#include "engine/render/Sprite.h"
#include "ui/widgets/LabelUtil.h"

namespace cardhall {
namespace {

// Each gap is wider than the one before by this much.
constexpr float kSpacing = 10;

}  // namespace

ModeItem::ModeItem(std::string_view picture, int value, std::string_view caption)
    : Button(Sprite::create(picture), nullptr), value_(value) {
  caption_ = addAt(LabelUtil::createLabelUtil(caption, 24), {getCenter().x, getHeight() + 15});
  caption_->setVisible(false);
}

void ModeItem::setHighLight(bool isOn) {
  setColor(isOn ? color::kWhite : color::kGrey);
  caption_->setVisible(isOn);
}

void ModeMenu::addItem(const Ref<ModeItem>& item) {
  const float gap = kSpacing * static_cast<float>(items_.size());
  // With pictures 100 wide, the first three stand at 0, 110 and 230: the gap is 10, then 20.
  const float x = items_.empty() ? 0 : items_.back()->getPosition().x + gap + item->getWidth();
  item->setCallback(guarded(this, [this, value = item->getValue()] { itemTouched(value); }));
  items_.push_back(addAt(item, {x, 0}));
}

void ModeMenu::itemTouched(int value) {
  // A value that no item has is stored all the same, and leaves every item grey.
  value_ = value;
  for (const auto& item : items_) item->setHighLight(item->getValue() == value);
}

}  // namespace cardhall
