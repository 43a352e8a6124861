/*
 * Holds what the player's seat and the other seats share: the status line, the point badge, the
 * cards in hand, and the discard and meld rows. The two rows are made without a parent, and
 * placeOnTable attaches a part that has none. A reload returns the status to idle and empties the
 * hand and both rows.
 */
#include "games/phom_chan/phom/view/Deck.h"

#include <algorithm>

#include "games/phom_chan/phom/rules/TalaLogic.h"
#include "games/phom_chan/phom/view/CardPool.h"
#include "games/phom_chan/phom/view/TalaEffect.h"
#include "games/phom_chan/phom/view/TalaView.h"
#include "ui/Kit.h"

namespace cardhall {
namespace art {
constexpr auto kPointBadge = "contentUI/contentTL/play/pointBg.png";
}  // namespace art

namespace {

constexpr int kProfileZ = 10000;
constexpr int kBadgeZ = 1000;
constexpr float kBadgeSize = 80;
constexpr float kPointSeconds = 5;
constexpr char kPointStep[] = "point";

}  // namespace

Deck::Deck(const st_PlayerFull& player, TalaView& view)
    : SeatView(player), view_(view), throwCards_(make<ThrowCards>()), phomShow_(make<PhomShow>()) {
  getProfile().setZOrder(kProfileZ);
  pointBadge_ = getProfile().addAt(NinePatch::create(art::kPointBadge, {kBadgeSize, kBadgeSize}), anchor::kBottomLeft,
                                   {29, 43}, kBadgeZ);
  pointLabel_ = pointBadge_->addAt(LabelUtil::createLabelUtil("35", 60), anchor::kCenter, pointBadge_->getCenter());
  pointBadge_->setVisible(false);
}

void Deck::placeOnTable(const Ref<Node>& part, Vec2 anchorPoint, Vec2 tablePoint, int z) {
  // Subtracting the seat's lower-left corner makes the point local: with the seat at (200, 100),
  // table point (250, 180) becomes (50, 80). A part must be placed again if the seat moves
  // afterwards.
  part->place(anchorPoint, tablePoint - getBoundingBox().origin);
  // A part that already has a parent keeps it, and z is then ignored.
  if (!part->getParent()) addChild(part, z);
}

void Deck::setStatus(int status) {
  status_ = status;
  GameProfile& profile = getProfile();
  switch (status) {
    case kShow: return profile.showStatus(ConfigLoader::CFS("c_m2501_2"));
    case kDiscard:
    case kLayOff: return profile.showStatus(ConfigLoader::CFS("c_m2501_3"));
    case kDraw: return profile.showStatus(ConfigLoader::CFS("c_m2501_1"));
    case kIdle: return profile.showName();
    // An unlisted status is stored, but the name line stays as it was.
    default: return;
  }
}

TalaCards Deck::getTalaCards() const {
  TalaCards cards;
  for (const auto& card : cards_) {
    if (const auto value = card->toTala()) cards.push_back(*value);
  }
  return cards;
}

// An ace, a 5 and a king lying face up give 1 + 5 + 13 = 19; unknown or face-down cards add
// nothing.
int Deck::getPoint() const {
  int point = 0;
  for (const auto& card : cards_) {
    if (card->isFaceUp() && card->getCard()) point += card->getCard()->rankIndex() + 1;
  }
  return point;
}

void Deck::showPoint() {
  pointLabel_->setString(std::to_string(getPoint()));
  pointBadge_->setVisible(true);
  scheduleOnce(kPointStep, kPointSeconds, [this] { pointBadge_->setVisible(false); });
}

void Deck::reload() {
  setStatus(kIdle);
  throwCards_->reload();
  phomShow_->reload();
  removeCards();
}

void Deck::pushThrowCard(const std::vector<Card>& cards) {
  for (const Card card : cards) throwCards_->addCard(PhomCard::create(card));
}

void Deck::removeCards() {
  // The exchange leaves cards_ empty at once, while the temporary list keeps the sprites alive
  // until the loop has detached them.
  for (const auto& card : std::exchange(cards_, {})) card->removeFromParent();
}

}  // namespace cardhall
