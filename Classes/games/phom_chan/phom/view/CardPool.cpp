/*
 * Draws the pile and keeps its count, which getCard lowers by one as it hands out a new card
 * sprite. A tap reaches onTap_ only while isTouchable_ is set, and the arrow's visibility doubles
 * as the suggestion state.
 */
#include "games/phom_chan/phom/view/CardPool.h"

#include <algorithm>

#include "ui/Kit.h"
#include "ui/widgets/NumberLabelUtil.h"

namespace cardhall {
namespace art {
constexpr auto kCountPlate = "contentUI/contentTL/play/play_info_noc.png";
constexpr auto kArrow = "contentUI/contentTL/play/play_icon_muiten.png";
}  // namespace art

namespace {

constexpr int kTouchPriority = -1000;
constexpr float kCountFontSize = 25;
constexpr float kArrowGap = 7;

}  // namespace

CardPool::CardPool(Callback onTap) : onTap_(std::move(onTap)) {
  const auto back = addAt(Sprite::create(kPhomDeck.back), anchor::kBottomLeft, {});
  back->setScale(PhomCard::kSmallScale);
  // The size has to be set before the plate, arrow and label are added, since they are placed by
  // getWidth() and getHeight().
  setContentSize(back->getContentSize() * PhomCard::kSmallScale);
  addAt(Sprite::create(art::kCountPlate), anchor::kBottomRight, {getWidth() + 7, -10});
  arrow_ = addAt(Sprite::create(art::kArrow), anchor::kBottom, {getWidth() / 2, getHeight() + kArrowGap});
  arrow_->setVisible(false);
  countLabel_ = addAt(NumberLabelUtil::create(kFullDeck, kCountFontSize), anchor::kCenter, {getWidth() - 22, 22});
  setTouchPriority(kTouchPriority);
  setTouchEnabled(true);
}

Ref<PhomCard> CardPool::getCard(MaybeCard card, bool isFaceUp) {
  // At zero the clamp keeps the count at zero, and a card is still returned.
  setCardNum(count_ - 1);
  return PhomCard::create(card, isFaceUp);
}

void CardPool::setSuggest(bool isSuggested) {
  // Repeating the current state must not restart the bobbing.
  if (isSuggest() == isSuggested) return;
  arrow_->setVisible(isSuggested);
  arrow_->stopAllActions();
  // The arrow may have been stopped in mid-bob, so it goes back to its resting place first.
  arrow_->setPosition({getWidth() / 2, getHeight() + kArrowGap});
  if (isSuggested) arrow_->runAction(bobbing());
}

bool CardPool::isSuggest() const { return arrow_->isVisible(); }

void CardPool::setCardNum(int count) {
  count_ = std::clamp(count, 0, kFullDeck);
  countLabel_->setNumber(count_);
}

bool CardPool::touchBegan(const Touch& touch) {
  return isTouchable_ && isShown() && containsWorldPoint(touch.location);
}

void CardPool::touchEnded(const Touch& touch) {
  // Tested again because the pile may be turned off, or the finger moved away, before the release.
  if (isTouchable_ && containsWorldPoint(touch.location) && onTap_) onTap_();
}

}  // namespace cardhall
