// How money moves on the Xoc Dia table: bets, bets taken back, refunds and the pay-out.
#include "games/xocdia_taixiu/xocdia/view/XocDiaBetView.h"
#include "games/xocdia_taixiu/xocdia/view/XocDiaDeck.h"
#include "games/xocdia_taixiu/xocdia/view/XocDiaGameView.h"
#include "games/xocdia_taixiu/xocdia/view/XocDiaLook.h"
#include "games/xocdia_taixiu/xocdia/view/XocDiaTableView.h"
#include "ui/Kit.h"
#include "ui/effects/CommonEffect.h"

namespace cardhall {
namespace {

constexpr float kBetSeconds = 0.25F;
// creditLater waits this long as well, so after a re-bet the gold is credited as the chip arrives.
constexpr float kReturnSeconds = 0.3F;

// A flying coin stands for the value of this chip.
constexpr int kCoinChip = 2;
// std::clamp needs this to be no more than either maximum below.
constexpr int kFewestCoins = 3;
constexpr int kMostRefundCoins = 20;
constexpr int kMostWinningCoins = 25;
constexpr float kCoinSpeed = 700;
constexpr float kCoinEaseRate = 4;
constexpr float kCoinStagger = 0.075F;

// One above the bowl's 100, so that chips pass over it.
constexpr int kFlyingChipZ = 101;

}  // namespace

void XocDiaGameView::setGold(int chair, Gold gold) {
  if (const auto seat = getSeat(chair)) seat->getProfile().setChip(gold, false);
}

void XocDiaGameView::setGoldOnSlot(XocDiaDoor door, Gold total) { doors_->getSlotItem(door).setGoldTotal(total); }

void XocDiaGameView::setBetOnSlot(XocDiaDoor door, Gold ownBet) {
  doors_->getSlotItem(door).setBet(ownBet);
  // The door's box shows the player's own bet, but refunds and the pay-out work from the seat's
  // copy, so both are set.
  if (const auto seat = getSeat<XocDiaDeck>(getSeating().getOwnChair())) seat->setBet(door, ownBet);
}

void XocDiaGameView::notiPlayerBet(int chair, XocDiaDoor door, int chip, Gold playerTotal, Gold doorTotal) {
  if (const auto seat = getSeat<XocDiaDeck>(chair)) {
    // The gold falls by the value of the chip, while the bet is set to the new total. A number
    // that is not a chip has the value 0.
    seat->updateGoldWithTip(-chipBar_->getBetValue(chip));
    seat->setBet(door, playerTotal);
  }
  XocDiaSlotItem& item = doors_->getSlotItem(door);
  item.setGoldTotal(doorTotal, kBetSeconds);
  SoundManager::playArrangeCard();
  if (!getSeating().isOwn(chair)) return;

  item.setBet(playerTotal, kBetSeconds);
  if (!XocDiaBetView::isChip(chip)) return;
  const auto flying = Sprite::create(art::xocDiaChip(chip));
  // getChipPosition gives the foot of the chip, and the sprite is placed by its middle, hence the
  // half height.
  flying->setPosition(chipBar_->getChipPosition(chip) + Vec2{0, flying->getHeight() / 2});
  flyChip(flying, item.getChipPosition(), kBetSeconds);
}

void XocDiaGameView::notiPlayerReBet(int chair, Gold goldChange, const std::map<XocDiaDoor, Gold>& doorTotals) {
  const auto seat = getSeat<XocDiaDeck>(chair);
  for (const auto& [door, total] : doorTotals) {
    XocDiaSlotItem& item = doors_->getSlotItem(door);
    // A changed total marks a door the player had bet on, so the comparison has to come before
    // setGoldTotal. One chip flies, whatever the amount.
    if (seat && item.getTotal() != total) {
      const auto flying = Sprite::create(art::xocDiaChip(0));
      flying->setPosition(doors_->getSlotPosition(door));
      flyChip(flying, seat->getCenterOnTable(), kReturnSeconds);
    }
    item.setGoldTotal(total);
    if (getSeating().isOwn(chair)) item.setBet(0);
  }
  if (!seat) return;
  seat->resetBet();
  seat->creditLater(goldChange, kReturnSeconds);
}

// A refund comes once the betting is over: with the sale of a door, or when a table without a dealer evens its two
// doors.
void XocDiaGameView::notiTraTienTaiCua(XocDiaDoor door, Gold doorTotal, const std::vector<st_XocDiaBetInfo>& refunds) {
  closeBetting();
  XocDiaSlotItem& item = doors_->getSlotItem(door);
  item.setGoldTotal(doorTotal);
  for (const st_XocDiaBetInfo& refund : refunds) {
    const auto seat = getSeat<XocDiaDeck>(refund.chair);
    if (!seat) continue;
    if (getSeating().isOwn(refund.chair)) {
      item.updateBet(-refund.amount);
      SoundManager::playGetChip();
    }
    flyCoins(door, *seat, refund.amount, kMostRefundCoins);
    // payPlayer reads this bet later, so the refunded part must come off: 500 with 200 refunded
    // leaves 300 in play.
    seat->setBet(door, subtractGold(seat->getBet(door), refund.amount));
    seat->creditLater(refund.amount, kReturnSeconds);
  }
}

void XocDiaGameView::preparePayOut(XocDiaDoor result, const XocDiaSettlement& settlement) {
  const auto shareOf = [this](const st_XocDiaGameResult& amounts) {
    // The seat is looked up now rather than at the pay-out, which ties the share to the present
    // occupant.
    return PayOut::Share{getSeat<XocDiaDeck>(amounts.chair), amounts};
  };
  payOut_ = {result, shareOf(settlement.dealer.value_or(st_XocDiaGameResult{})), {}};
  for (const auto& amounts : settlement.players) payOut_->players.push_back(shareOf(amounts));
}

void XocDiaGameView::gameResult() {
  // payOut_ is emptied before anything is paid, so the timer, startGame and showResult may all
  // call this and a result is still paid once.
  const auto payOut = std::exchange(payOut_, std::nullopt);
  if (!payOut) return;
  doors_->reset();
  doors_->pushHistory(payOut->result, true);
  if (const auto& dealer = payOut->dealer; dealer.seat) {
    dealer.seat->addMoneyFx(dealer.amounts.won);
    dealer.seat->getProfile().addChip(dealer.amounts.won, true);
  }
  for (const auto& player : payOut->players) {
    if (player.seat) payPlayer(*player.seat.get(), player.amounts, payOut->result);
  }
}

void XocDiaGameView::payPlayer(XocDiaDeck& seat, const st_XocDiaGameResult& amounts, XocDiaDoor result) {
  seat.addMoneyFx(amounts.won);
  // A loser's stakes left the seat when they were placed.
  if (amounts.won < 0) {
    if (seat.isOwn()) SoundManager::playMom();
    return;
  }

  for (const XocDiaDoor door : {result, st_XocDiaSlotInfo::getCuaDai(result)}) {
    const auto bet = static_cast<double>(seat.getBet(door));
    // The coins are for show: 100 at a ratio of 0.98 flies the worth of 98. Without the test for a
    // bet, flyCoins would send its least number of coins from a door the player had not bet on.
    if (bet > 0) flyCoins(door, seat, toGold(bet * controller_.getRoomInfo().getHs(door)), kMostWinningCoins);
  }
  // The stakes come back on top of the winnings: 98 won and 100 returned add 198. A won of 0 gets
  // here too, so returned stakes alone are still credited.
  seat.getProfile().addChip(amounts.won + amounts.returned, true);
  if (!seat.isOwn()) return;
  SoundManager::playGetChip();
  SoundManager::playWin();
}

void XocDiaGameView::flyChip(const Ref<Node>& chip, Vec2 to, float seconds) {
  addChild(chip, kFlyingChipZ)->runAction(sequence(eased(ease::sineInOut(), moveTo(seconds, to)), removeSelf()));
}

void XocDiaGameView::flyCoins(XocDiaDoor door, const XocDiaDeck& seat, Gold amount, int mostCoins) {
  // The chips have no values until the settings arrive.
  const Gold coinValue = chipBar_->getBetValue(kCoinChip);
  // With coins worth 100, an amount of 1000 flies 10, 100 is raised to 3, and 5000 is cut to
  // mostCoins. A coin value of 0 cannot be divided by, so it gives the fewest.
  const Gold count = std::clamp<Gold>(coinValue > 0 ? amount / coinValue : 0, kFewestCoins, mostCoins);
  const Vec2 from = doors_->getChipOnSlotPosition(door);
  const Vec2 to = seat.getCenterOnTable() - Vec2{0, 60};
  // Dividing the distance by the speed keeps the pace even: 350 away takes half a second.
  CommonEffect::createFlyCoinEffect(static_cast<int>(count), from, to, (to - from).length() / kCoinSpeed, kCoinEaseRate,
                                    kCoinStagger);
}

}  // namespace cardhall
