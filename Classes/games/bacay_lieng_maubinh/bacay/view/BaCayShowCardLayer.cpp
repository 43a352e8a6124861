/*
 * Fills a dimmed layer with large cards that can be dragged apart; show and hide both empty the
 * hand first, so repeated calls never pile cards up, and the reveal button reports back before it
 * hides the layer.
 */
#include "games/bacay_lieng_maubinh/bacay/view/BaCayShowCardLayer.h"

#include "games/bacay_lieng_maubinh/bacay/view/BaCayLook.h"
#include "ui/Kit.h"

namespace cardhall {

namespace art {
constexpr char kReveal[] = "contentUI/contentBaCay/button_latbai.png";
}

namespace {

constexpr int kDimming = 100;
constexpr int kTouchPriority = -500;
constexpr float kRiseSeconds = 0.5F;

}  // namespace

BaCayShowCardLayer::BaCayShowCardLayer(Callback onReveal) : ColorLayer(color::kBlack, kDimming) {
  blockTouches(kTouchPriority);
  const auto reveal = guarded(this, [this, send = std::move(onReveal)] {
    // Ignores a click that comes after the layer was hidden, so a hand is not sent again.
    if (!isVisible()) return;
    send();
    hide();
  });
  addMenu(*this, kTouchPriority - 1)
      ->addAt(ButtonUtil::createButtonWithImage(art::kReveal, color::kGrey, reveal), anchor::kBottomRight,
              {getWidth() - 10, 10});
  // The cards get a node of their own, so emptying it spares the button.
  hand_ = addChild(Node::create());
  hide();
}

void BaCayShowCardLayer::show(const std::vector<MaybeCard>& cards) {
  hand_->removeAllChildren();
  for (int index = 0; const MaybeCard card : cards) addCard(card, index++);
  setVisible(true);
  setTouchEnabled(true);
}

void BaCayShowCardLayer::hide() {
  hand_->removeAllChildren();
  setVisible(false);
  setTouchEnabled(false);
}

void BaCayShowCardLayer::addCard(MaybeCard card, int index) {
  const auto sprite = hand_->addChild(BaCayCard::create(card));
  const Vec2 offset{10 * index, 0};
  sprite->setPosition(offset + Vec2{getWidth() / 3 + 92, getHeight() / 3 - 25 - sprite->getHeight() / 2});
  // A later card lies over the earlier ones and is asked first: priorities run -501, -502, -503,
  // all ahead of the block at -500.
  sprite->setTouchPriority(kTouchPriority - 1 - index);
  sprite->setTouchEnabled(true);
  sprite->setCardTouchCallback({.moved = [](CardSprite& held, const Touch& touch) {
    held.setPosition(held.getParent()->convertToNodeSpace(touch.location));
  }});

  sprite->openCard();
  sprite->runAction(spawn(eased(ease::inOut(2), moveTo(kRiseSeconds, getCenter() + offset)), scaleTo(kRiseSeconds, 1)));
}

}  // namespace cardhall
