// What a seat shows when the cards have been compared.
#include <fmt/core.h>

#include "games/bacay_lieng_maubinh/bacay/view/BaCayBtn.h"
#include "games/bacay_lieng_maubinh/bacay/view/BaCayDeck.h"
#include "games/bacay_lieng_maubinh/bacay/view/BaCayLook.h"
#include "games/table/betting/SeatEffects.h"
#include "ui/Kit.h"

namespace cardhall {

namespace art {
constexpr char kTenPoints[] = "contentUI/contentBaCay/10.png";
constexpr char kSap[] = "contentUI/contentLIENG/hold_1.png";
constexpr char kPoints[] = "contentUI/common/countdownnum/number/{}_{}.png";
constexpr char kPointsGlow[] = "contentUI/contentBINH/v2/cuoc_mb/mb_vongsang.png";
constexpr char kWonPlate[] = "contentUI/contentLIENG/bg_thang.png";
constexpr char kLostPlate[] = "contentUI/contentLIENG/bg_thua.png";
constexpr char kWon[] = "contentUI/contentBaCay/win.png";
constexpr char kLost[] = "contentUI/contentLIENG/thua.png";
constexpr char kWonPot[] = "contentUI/contentBaCay/win_chicken.png";
constexpr char kPaidEveryone[] = "contentUI/contentBaCay/phatluong.png";
constexpr char kBeatEveryone[] = "contentUI/contentBaCay/langsangtien.png";
}  // namespace art

namespace {

// One tag for each kind of result, so a new one replaces its own kind and the rest stay.
constexpr int kPointsTag = 32423;
constexpr int kBannerTag = 324231;
constexpr int kSweepTag = 32422313;
constexpr int kMoneyTag = 3485934;

constexpr int kBannerZ = 990;
constexpr int kPotBannerZ = 998;
constexpr int kPointsZ = 999;
constexpr int kChipZ = 9999;
constexpr int kMoneyZ = 10002;

constexpr float kBriefSeconds = 2;
constexpr float kPointsSeconds = 6;
constexpr float kGlowTurnSeconds = 2;
constexpr float kChipFlight = 0.4F;
constexpr float kBelowRibbon = -20;

}  // namespace

void BaCayDeck::showFor(float seconds, const Ref<Node>& node, int z, int tag) {
  // The old node must go first; after the add, the tag could match the new one.
  removeChildByTag(tag);
  addChild(node, z, tag)->runAction(sequence(delay(seconds), removeSelf()));
}

void BaCayDeck::removeResults() {
  // The money number is left to its two-second timer.
  for (const int tag : {kPointsTag, kBannerTag, kSweepTag}) removeChildByTag(tag);
}

// Adds what really moves and shows what was won or lost. A bet of 100 won at a multiplier of 2
// with no fee shows 200 and pays in 300, the stake coming back with the winnings. Two calls within
// two seconds add both sums, but the second number replaces the first.
void BaCayDeck::collect(const BaCayPayout& payout) {
  getProfile().addChip(payout.goldChange, true);

  const auto number = BonusNum::createBonusNum(payout.effect, kTightMoneyDigits);
  number->setScale(0.5F);
  if (position_ == 1 || position_ == 4) {
    // Below the ribbon of a win or a loss.
    number->place(anchor::kTop, {getWidth() / 2, kBelowRibbon});
  } else if (isOnRight()) {
    number->place(anchor::kLeft, {getWidth() + 15, getHeight() / 2});
  } else {
    number->place(anchor::kRight, {-5, getHeight() / 2});
  }
  showFor(kBriefSeconds, number, kMoneyZ, kMoneyTag);
}

void BaCayDeck::showEndGame(const BaCayHandResult& result) {
  collect(result.payout);
  showPoints(result);
  showBanner(result.won ? art::kWonPlate : art::kLostPlate, result.won ? art::kWon : art::kLost, kBannerZ);
}

void BaCayDeck::showPoints(const BaCayHandResult& result) {
  Ref<Sprite> points;
  // An empty optional never equals 10, so a hand without points can still show a sap. isSap reads
  // the cards on the seat, which must have their values by now. A ten takes the picture if both
  // hold.
  if (result.points == kBaCayTopPoints || isSap()) {
    points = Sprite::create(result.points == kBaCayTopPoints ? art::kTenPoints : art::kSap);
    points->addAt(Sprite::create(art::kPointsGlow), anchor::kCenter, points->getCenter(), -1)
        ->runAction(spinForever(kGlowTurnSeconds));
  } else if (result.points) {
    // A win with 7 points loads plus_7.png and a loss lose_7.png.
    points = Sprite::create(fmt::format(art::kPoints, result.won ? "plus" : "lose", *result.points));
  } else {
    return;
  }
  points->setPosition(getCenter());
  showFor(kPointsSeconds, points, kPointsZ, kPointsTag);
}

void BaCayDeck::showBanner(std::string_view plate, std::string_view word, int z) {
  const auto banner = Sprite::create(plate);
  banner->setPosition(getProfileCenter() + Vec2{9, 8});
  effectWinSpr(*banner->addAt(Sprite::create(word), {getWidth() / 2, 0}), *banner);
  showFor(kBriefSeconds, banner, z, kBannerTag);
}

void BaCayDeck::showEndGameChuong(const BaCayHandResult& result, BaCayDealerMark mark) {
  showEndGame(result);
  // The mark decides whether there is a sweep, and the outcome decides which picture and sound it
  // gets. Lost and unlisted numbers end with the ordinary result.
  if (mark != BaCayDealerMark::PaidEveryone && mark != BaCayDealerMark::BeatEveryone) return;

  const auto sweep = Sprite::create(result.won ? art::kBeatEveryone : art::kPaidEveryone);
  sweep->setPosition(getContentSize().at(anchor::kTop));
  showFor(kBriefSeconds, sweep, kPointsZ, kSweepTag);
  if (result.won) {
    SoundManager::playU();
  } else {
    SoundManager::playMom();
  }
}

void BaCayDeck::chickenWin(const BaCayPayout& payout) {
  // Goes even when no new banner follows. A lone entrant with a stake of 100 gets {0, 100} from
  // BaCayMoney::forPot: no banner, but the stake comes back.
  removeChildByTag(kBannerTag);
  if (payout.effect != 0) showBanner(art::kWonPlate, art::kWonPot, kPotBannerZ);
  collect(payout);
}

void BaCayDeck::showBetExtraResult(const BaCayPayout& payout, Vec2 ownCenter) {
  // Without a stake no chip flies, but the gold below still moves.
  if (const auto stake = sideBet_->getStake()) {
    const auto chip = addChild(Sprite::create(art::kBaCaySideBetChip), kChipZ);
    chip->addAt(LabelUtil::createLabelUtil(StringUtil::formatMoneyNumber(*stake, 3), 20), chip->getCenter());
    // A loss here sends the chip from this chair's level button to the player; otherwise it comes
    // from the player to this chair.
    if (payout.effect < 0) {
      chip->setPosition(sideBet_->getLevelButton(*sideBet_->getBet().level)->getPosition());
      chip->runAction(sequence(eased(ease::inOut(2), moveTo(kChipFlight, fromTable(ownCenter))), removeSelf()));
    } else {
      chip->setPosition(fromTable(ownCenter));
      chip->runAction(sequence(moveTo(kChipFlight, getCenter()), removeSelf()));
    }
    // Comes after the chip, which takes its amount and starting point from the bet that this
    // clears.
    sideBet_->refreshBetExtra();
  }
  collect(payout);
}

}  // namespace cardhall
