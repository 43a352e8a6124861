/*
 * Holds what both kinds of seat share: the sprites in cards_, the badges, the turn timer and the
 * flight of a new hand. deal() empties the seat, lets the subclass's addCard() store each card and
 * name its slot, then animates the card there. When the last one lands, onDealCardEnd() hands
 * control back to the subclass.
 */
#include "games/tienlen_sam/shedding/view/SheddingSeat.h"

#include "core/config/ConfigLoader.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "games/tienlen_sam/shedding/view/SheddingCardSprite.h"

namespace cardhall {
namespace {

// High above the cards, whose z-orders in a revealed hand are merely their indexes.
constexpr int kBadgesZ = 10000;

constexpr float kDealStagger = 0.045F;
constexpr float kDealFlight = 0.65F;
constexpr float kDealSpin = 0.6F;

}  // namespace

SheddingSeat::SheddingSeat(const st_PlayerFull& player, const SheddingVariant& variant, Ref<SheddingThrowsCard> pile)
    : SeatView(player),
      variant_(variant),
      cardSize_(pictureSize(kSheddingDeck.back)),
      pile_(std::move(pile)),
      fanStart_(pictureSize(kArrangeButtonPicture).width + getProfile().getWidth() + 80),
      badges_(addChild(make<SheddingBadges>(variant.game), kBadgesZ)) {
  badges_->setPosition(getProfileCenter());
}

// A face-down sprite yields no card and is skipped, so the result can be shorter than
// getCardCount().
SheddingCards::List SheddingSeat::getCards() const {
  SheddingCards::List cards;
  for (const auto& sprite : cards_) {
    if (const MaybeCard card = sprite->getCard()) cards.push_back(*card);
  }
  return cards;
}

void SheddingSeat::setStatus(Status status) {
  GameProfile& profile = getProfile();
  switch (status) {
    case Status::Ready: return profile.showStatus(ConfigLoader::CFS("c_m3007"));
    case Status::Cutting: return profile.showStatus(ConfigLoader::CFS("c_m3006"));
    case Status::Passed: return profile.showStatus(ConfigLoader::CFS("c_m3005"));
    case Status::Blank: return profile.showStatus("");
    case Status::Name: return profile.showName();
  }
}

void SheddingSeat::deal(Vec2 from) {
  removeCards();
  badges_->hideAll();
  for (int index = 0; index < variant_.handSize; ++index) {
    const auto card = createSheddingCard();
    const Vec2 slot = addCard(card);
    card->setPosition(convertToNodeSpace(from));
    // Cards leave 0.045 s apart. In a hand of 13 the last starts at 0.54 s and lands at 1.19 s.
    auto flight = sequence(delay(static_cast<float>(index) * kDealStagger),
                           spawn(moveTo(kDealFlight, slot), rotateBy(kDealSpin, 360)));
    const bool isLast = index == variant_.handSize - 1;
    // Only the last card carries the callback, so it runs once, after the others have landed.
    card->runAction(isLast ? sequence(std::move(flight), call([this] { onDealCardEnd(); })) : std::move(flight));
  }
}

void SheddingSeat::beginTurn(int seconds, bool /*isLeading*/) {
  // The warning sounds for whoever is slow, not only for the player.
  getProfile().runTimer(static_cast<float>(seconds), true);
}

void SheddingSeat::arrangeHand() {
  getProfile().setPosition({});
  Vec2 position{getWidth() + 300, getHeight() / 2 + cardSize_.height};
  for (const auto& card : cards_) {
    card->setPosition(position);
    position.x += cardSize_.width / 2 - 10;
  }
}

Vec2 SheddingSeat::getLocByIndex(int index) const {
  return {fanStart_ + static_cast<float>(index) * getSlotStep(), 20};
}

void SheddingSeat::removeCards() {
  // cards_ is already empty while the sprites leave their parent, so the count never includes a
  // card that is being removed.
  for (const auto& card : std::exchange(cards_, {})) card->removeFromParent();
}

// Any count but one takes the badge away, so it can be called after every change.
void SheddingSeat::announceCardsLeft(int count) {
  if (variant_.announcesLastCard && count == 1) {
    badges_->show1Card();
  } else {
    badges_->hide1Card();
  }
}

}  // namespace cardhall
