/*
 * Builds the announcements of the table from pictures and money digits and sets them moving. Those
 * tied to a seat or to the table become its children under a tag, so that a repeated call replaces
 * the last one and other code can take them away early. The rest are handed to EffectUtil, mostly
 * through hold(), which stands a node on a point for a given time. Places that differ by seat are
 * chosen by MBLocation.
 */
#include "games/bacay_lieng_maubinh/maubinh/view/BinhEffect.h"

#include "engine/scene/Director.h"
#include "games/bacay_lieng_maubinh/maubinh/view/BinhPictures.h"
#include "ui/Kit.h"
#include "ui/table/BonusNum.h"

namespace cardhall {

namespace art {
constexpr auto kChiBanner = "contentUI/contentBINH/v2/mb_sochi_text.png";
constexpr auto kChiOrnament = "contentUI/contentBINH/v2/mb_sochi_ic.png";
constexpr auto kGlow = "contentUI/contentBINH/v2/mb_viensang.png";
constexpr auto kRing = "contentUI/contentBINH/v2/cuoc_mb/mb_vongsang.png";
constexpr auto kCards = "contentUI/common/ulti/cardIcon.png";
constexpr auto kChips = "contentUI/contentBINH/v2/cuoc_mb/mb_bg_chip.png";
constexpr auto kDragon = "contentUI/contentBINH/v2/cuoc_mb/mb_ic_dragon.png";
constexpr auto kScoop = "contentUI/contentBINH/v2/play_sap3chi.png";
constexpr auto kEndGame = "contentUI/contentBINH/v2/mb_stt_endgame.png";
}  // namespace art

namespace {

constexpr int kChiBannerTag = 101;
constexpr int kGlowZ = -1;
constexpr int kScoopZ = 2000;
constexpr int kHandBadgeZ = 5002;

constexpr float kEntrance = 0.4F;
constexpr float kHold = 2;
constexpr float kEndGameHold = 4.4F;
constexpr float kCountHold = 0.9F;

Size screen() { return Director::getInstance().getWinSize(); }

Ref<Sprite> createChiBanner(MBChi chi, float glowScale) {
  auto banner = Sprite::create(art::kChiBanner);
  // The text picture is the parent and the other parts are placed from its edges. The number
  // begins 10 past the right edge, and the ornament's offset of the number's width plus 20 leaves
  // another gap of 10 after it, to match the one on the left.
  const Vec2 right = banner->getContentSize().at(anchor::kRight);
  banner->addAt(Sprite::create(art::kGlow), anchor::kCenter, banner->getCenter() + Vec2{0, 3}, kGlowZ)
      ->setScale(glowScale);
  const auto number =
      banner->addAt(Sprite::create(art::binhPicture("mb_sochi_0", chi)), anchor::kLeft, right + Vec2{10, -3});
  banner->addAt(Sprite::create(art::kChiOrnament), anchor::kRight, {-10, right.y});
  banner->addAt(Sprite::create(art::kChiOrnament), anchor::kLeft, right + Vec2{number->getWidth() + 20, 0});
  return banner;
}

Vec2 handBadgeOffset(const BinhDeck& seat) {
  const Vec2 half = seat.getProfile().getCenter();
  switch (seat.getLoc()) {
    case MBLocation::Own: return {50, 20 - half.y};
    case MBLocation::Top: return {half.x - 20, -20};
    // The left and the right seat share this offset.
    default: return {-20, -half.y - 20};
  }
}

// Stands a node on a point of the scene for a while.
void hold(const Ref<Node>& node, Vec2 foot, float seconds = kEntrance + kHold) {
  // The foot is the middle of the node's bottom edge. The default time is 0.4 + 2 = 2.4 s, so that
  // an entrance does not shorten the hold.
  node->place(anchor::kBottom, foot);
  EffectUtil::play(node, delay(seconds));
}

}  // namespace

void BinhEffect::showChiIdx(Node& table, MBChi chi) {
  hideChiIdx(table);
  const auto banner = table.addChild(createChiBanner(chi, 1.42F), 0, kChiBannerTag);
  banner->setScale(0.8F);
  // The banner starts at the top edge and springs down to one banner height above the centre. Both
  // points are measured on the screen but used as the table's coordinates, so the table must cover
  // the screen from its origin.
  banner->setPosition(screen().at(anchor::kTop));
  banner->runAction(eased(ease::elasticOut(), moveTo(0.5F, screen().center() + Vec2{0, banner->getHeight()})));
  SoundManager::playSpendCard();
}

void BinhEffect::hideChiIdx(Node& table) { table.removeChildByTag(kChiBannerTag); }

void BinhEffect::effectCompareBai(MBHandKind kind, BinhDeck& seat) {
  seat.removeChildByTag(kHandBadgeTag);
  const auto badge = seat.addChild(Layer::create(), kHandBadgeZ, kHandBadgeTag);
  badge->setContentSize({100, 100});
  badge->setScale(0.5F);
  badge->setPosition(seat.getProfile().getPosition() + handBadgeOffset(seat));

  // From back to front.
  if (kind != MBHandKind::Fouled) {
    badge->addChild(Sprite::create(art::kRing))->runAction(spinForever(0.25F));
    badge->addChild(Sprite::create(art::kCards));
    badge->addAt(Sprite::create(art::kChips), anchor::kTop, {0, 10});
  }
  badge->addChild(Sprite::create(art::binhHandKind(kind)));
  if (kind == MBHandKind::SanhRong || kind == MBHandKind::RongCuon) {
    const auto dragon = badge->addChild(Sprite::create(art::kDragon));
    dragon->setPositionY(dragon->getHeight() / 3);
  }
}

void BinhEffect::effectSap3Chi(BinhDeck& seat) {
  // Position 5 is the third of the middle row's 3 to 7, and so the centre of the hand.
  constexpr int kCentralCard = 5;
  seat.removeChildByTag(kScoopBadgeTag);
  const auto badge = seat.addChild(Sprite::create(art::kScoop), kScoopZ, kScoopBadgeTag);
  badge->setPosition(seat.getLocationByIndex(kCentralCard) + Vec2{30, 0});
  badge->setScale(0.8F);
  // The badge leaves by itself after 2 s. If closeChi() or reload() takes it away sooner by its
  // tag, the waiting action goes with it.
  badge->runAction(sequence(delay(kHold), removeSelf()));
}

void BinhEffect::effectMoneyChi(const BinhDeck& seat, Gold amount) {
  SoundManager::playGetChip();
  const auto number = BonusNum::createBonusNum(amount, kTightMoneyDigits);
  // The number is not a child of the seat, so the frame's centre is moved into the coordinates in
  // which the seat itself is placed.
  const Vec2 middle = seat.getPosition() + seat.getFrame().getCenter();
  // The left seat's number is held by its left edge and the right seat's by its right edge, so a
  // longer amount grows towards the middle of the table and not off the side.
  switch (seat.getLoc()) {
    case MBLocation::Left: number->place(anchor::kBottomLeft, middle - Vec2{70, 0}); break;
    case MBLocation::Right: number->place(anchor::kBottomRight, middle + Vec2{60, 0}); break;
    default: number->place(anchor::kBottom, middle);
  }
  number->setScale(0.5F);
  EffectUtil::play(number, sequence(moveBy(0.5F, {0, seat.getLoc() == MBLocation::Own ? 120 : 40}), fadeOut(1.3F)));
}

void BinhEffect::endGame() { hold(Sprite::create(art::kEndGame), screen().center(), kEndGameHold); }

void BinhEffect::effectShowChiIndex(MBChi chi, float seconds) {
  hold(createChiBanner(chi, 1.4F), screen().center(), kEntrance + seconds);
}

void BinhEffect::effectChiResult(MBLocation location, int result) {
  if (result < -1 || result > 1) return;
  const auto [width, height] = screen();
  const float sideY = height * 2 / 3 - 80;
  // The order must follow MBLocation: own, left, top, right. On a screen 720 high the side seats'
  // pictures stand at 720 * 2 / 3 - 80 = 400.
  const std::array<Vec2, 4> feet{
      {{width / 2 - 200, 100}, {100, sideY}, {width / 2 - 120, height - 100}, {width - 120, sideY}}};
  const auto picture = Sprite::create(art::binhOutcome(result));
  picture->setScale(0.2F);
  picture->runAction(scaleTo(kEntrance, 1));
  hold(picture, feet[static_cast<int>(location)]);
}

void BinhEffect::effectBoBai(MBHandKind kind) {
  if (kind != MBHandKind::Ordinary) hold(Sprite::create(art::binhHandKind(kind)), screen().at({0.5, 1.F / 3}));
}

void BinhEffect::effectBoBai(MBChiKind kind) {
  hold(Sprite::create(art::binhChiHonour(kind)), screen().at({0.5, 1.F / 3}));
}

void BinhEffect::createCountDownEffect(int seconds) {
  // This also ensures that the loop below runs, so that there is a chain to start.
  if (seconds < 1) return;
  Ref<EffectUtil> chain;
  for (int count = 0; count <= std::min(seconds, BonusNum::kHighestCount); ++count) {
    const auto number = BonusNum::createCountDownNum(count, kGoldCountDownDigits);
    number->setPosition(screen().center());
    // The chain is built from its end: each new effect receives the one before it as its
    // successor. For 3 seconds the effects are made as 0, 1, 2, 3 and play as 3, 2, 1, 0, each for
    // 0.9 s.
    const auto next = std::exchange(chain, EffectUtil::create());
    chain->setEffect(number, delay(kCountHold), nullptr, next);
  }
  chain->startEffect();
}

void BinhEffect::effectCompareChi(MBLocation location, std::optional<Gold> amount, std::optional<MBChiKind> kind) {
  const auto [width, height] = screen();
  const float sideY = height / 2 - 180;
  const std::array<Vec2, 4> feet{
      {{width / 2 + 100, 70}, {100, sideY}, {width / 2 + 40, height - 140}, {width - 120, sideY}}};
  const Vec2 foot = feet[static_cast<int>(location)];
  if (kind) {
    const auto picture = Sprite::create(art::binhChiKind(*kind));
    picture->addAt(Sprite::create(art::kGlow), anchor::kCenter, picture->getCenter(), kGlowZ);
    hold(picture, foot);
  }
  // The kind and the amount are independent, and either may be absent. The amount stands 50 lower,
  // so the two can be shown together.
  if (amount) hold(BonusNum::createBonusNum(*amount, kTightMoneyDigits), foot - Vec2{0, 50});
}

}  // namespace cardhall
