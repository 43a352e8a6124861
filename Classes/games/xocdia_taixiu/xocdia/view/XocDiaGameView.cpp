/*
 * Lays out the table and takes it through the phases of a game. Taps go out through the
 * controller, while the phase methods change the doors, chips, bowl and seats. Two tagged actions
 * carry the timing: one opens the betting after the shake, the other waits out the suspense and
 * then the opening bowl before gameResult pays. closeBetting stops the first; startGame and
 * showResult stop the second, and make a pay-out still pending before they go on.
 */
#include "games/xocdia_taixiu/xocdia/view/XocDiaGameView.h"

#include <fmt/core.h>

#include "games/xocdia_taixiu/xocdia/view/XocDiaBatDia.h"
#include "games/xocdia_taixiu/xocdia/view/XocDiaBetView.h"
#include "games/xocdia_taixiu/xocdia/view/XocDiaDeck.h"
#include "games/xocdia_taixiu/xocdia/view/XocDiaLook.h"
#include "games/xocdia_taixiu/xocdia/view/XocDiaTableView.h"
#include "ui/Kit.h"
#include "ui/chat/ChatText.h"
#include "ui/effects/CommonTip.h"
#include "ui/table/CountDownEffect.h"

namespace cardhall {

namespace art {
constexpr auto kWaiting = "contentUI/common/ulti/game_stt_00.png";
constexpr auto kRegister = "contentUI/contentXocDia/button_dklamcai.png";
constexpr auto kGiveUp = "contentUI/contentXocDia/button_huycai.png";
constexpr std::string_view kDoorSold = "contentUI/contentXocDia/Text/txt_bc{}.png";
constexpr auto kDealerCovers = "contentUI/contentXocDia/Text/cd1.png";
constexpr auto kDoorsBalanced = "contentUI/contentXocDia/Text/cd4.png";
}  // namespace art

namespace {

constexpr float kNoticeSeconds = 1;
constexpr float kSuspenseSeconds = 2;

constexpr int kSeatZ = 2;
constexpr int kBowlZ = 100;

constexpr int kOpenBettingTag = 1;
// Both waits of a result, the suspense and the opening, carry this tag in turn, so one stop ends
// whichever is running.
constexpr int kOpenBowlTag = 423423;

// Clockwise from the player: two seats on the left, four along the top and two on the right.
void placeSeat(Node& seat, int position, Size table) {
  const Vec2 center = table.center();
  switch (position) {
    case 0: return seat.place(anchor::kBottom, {center.x - 345, 30});
    case 1: return seat.place(anchor::kTop, {130, center.y - 20});
    case 2: return seat.place(anchor::kBottom, {130, center.y + 20});
    case 7: return seat.place(anchor::kBottom, {table.width - 140, center.y + 20});
    case 8: return seat.place(anchor::kTop, {table.width - 140, center.y - 20});
    // Positions 3 to 6 fall at -345, -115, 115 and 345 from the middle.
    default: return seat.place(anchor::kBottom, {center.x + (position - 4.5) * 230, table.height * 2 / 3 + 40});
  }
}

}  // namespace

XocDiaGameView::XocDiaGameView() : BettingView(kBaCayBubbles) {
  countdown_->setScale(0.8F);
  status_->setPicture(art::kWaiting);
  status_->setScale(0.7F);
  status_->place(anchor::kTop, {getWidth() / 2, getHeight() - 100});
  status_->setVisible(false);
  addDealerButtons();

  chipBar_ = addChild(XocDiaBetView::create());
  chipBar_->setReBetBtnListener(guarded(this, [this] { controller_.sendReBet(); }));
  // The chip is read at the moment of the tap, so a bet goes out with the choice then in force.
  doors_ = addChild(XocDiaTableView::create({
      .bet = guarded(this, [this](XocDiaDoor door) { controller_.sendBet(door, chipBar_->getCurChipSelected()); }),
      .sell = guarded(this, [this](XocDiaDoor door) { controller_.sendBanCua(door); }),
      .coverAll = guarded(this, [this] { controller_.sendCaiCan(); }),
  }));
  bowl_ = addChild(XocDiaBatDia::create(), kBowlZ);
  bowl_->setPosition(getCenter() + Vec2{0, 90});
}

void XocDiaGameView::addDealerButtons() {
  registerButton_ = createRequestButton(art::kRegister, guarded(this, [this] { controller_.sendRegisterHost(); }));
  giveUpButton_ = createRequestButton(art::kGiveUp, guarded(this, [this] { controller_.sendUnregisterHost(); }));
  const auto menu = addMenu(*this);
  menu->addAt(registerButton_, anchor::kBottom, getCenter() + Vec2{0, 150})->setScale(0.8F);
  menu->addAt(giveUpButton_, anchor::kCenter, getCenter() + Vec2{0, 165})->setScale(0.8F);
  setBtnRegsiterHostStt(XocDiaDealerOffer::None);
}

Ref<SeatView> XocDiaGameView::createSeat(const st_PlayerFull& player, int position) {
  const auto seat = XocDiaDeck::create(player, getSeating().isOwn(player.seat));
  // updateHostIcon marks the seats that exist when it runs; a seat made later takes its mark here.
  seat->setIsDealer(player.seat == controller_.getRoomInfo().dealerChair);
  seat->setZOrder(kSeatZ);
  placeSeat(*seat, position, getContentSize());
  return seat;
}

Vec2 XocDiaGameView::getChairPosition(int chair) const {
  const auto seat = getSeat(chair);
  return seat ? seat->getCenterOnTable() : Vec2{};
}

void XocDiaGameView::updateRoomInfo(const st_XocDiaRoomInfo& info) {
  chipBar_->setBetsValue(info.chipValues);
  doors_->setRatio(info.ratios);
}

void XocDiaGameView::setHistory(const std::vector<XocDiaDoor>& results) { doors_->setHistory(results); }

void XocDiaGameView::updateHostIcon() {
  // The mark follows the controller's room info, which must hold the new dealer before this runs.
  const int dealer = controller_.getRoomInfo().dealerChair;
  for (const auto& seat : getSeats<XocDiaDeck>()) seat->setIsDealer(seat->getChair() == dealer);
  doors_->setIsHost(controller_.isHost());
}

void XocDiaGameView::announceDealer(const std::string& name) {
  CommonTip::showStringTip(ConfigLoader::CFS("t_m1000", ChatText::printable(name)), getCenter());
}

void XocDiaGameView::setBtnRegsiterHostStt(XocDiaDealerOffer offer) {
  offerButton(*registerButton_, offer == XocDiaDealerOffer::Register);
  offerButton(*giveUpButton_, offer == XocDiaDealerOffer::GiveUp);
}

void XocDiaGameView::showAwaited() {
  holdButton(*registerButton_, controller_.isAwaited(XocDiaCommand::RegisterHost));
  holdButton(*giveUpButton_, controller_.isAwaited(XocDiaCommand::UnregisterHost));
  chipBar_->holdReBet(controller_.isAwaited(XocDiaCommand::ReBet));
  doors_->holdSales(controller_.isAwaited(XocDiaCommand::BanCua), controller_.isAwaited(XocDiaCommand::CaiCan));
}

void XocDiaGameView::showRefusal(const std::string& text) {
  CommonTip::showStringTip(text, getChairPosition(getSeating().getOwnChair()));
}

// An empty optional is unequal to TooFewPlayers, so std::nullopt hides the picture.
void XocDiaGameView::showStt(std::optional<GameState> state) { status_->setVisible(state == GameState::TooFewPlayers); }

void XocDiaGameView::startGame(int seconds) {
  // The last game is paid before this one clears the doors, however soon it comes.
  stopActionByTag(kOpenBowlTag);
  gameResult();

  isDoorSold_ = false;
  closeBetting();
  doors_->reset();
  // payPlayer sizes its coins by the seats' bets, so these are cleared after gameResult.
  resetBets();
  stopCountdown();
  showStt(std::nullopt);
  if (!controller_.getRoomInfo().hasDealer) {
    setBtnRegsiterHostStt(XocDiaDealerOffer::Register);
  } else {
    setBtnRegsiterHostStt(controller_.isHost() ? XocDiaDealerOffer::GiveUp : XocDiaDealerOffer::None);
  }

  // Cut to whole seconds for the countdown: 1.35 becomes 1, and of 20 seconds 19 are left for
  // betting.
  const int shake = static_cast<int>(bowl_->animXocDia());
  runAction(after(shake, [this, left = seconds - shake] { betStart(left); }), kOpenBettingTag);
}

void XocDiaGameView::betStart(int seconds) {
  // When the shake has used up the time, the betting opens without a countdown.
  if (seconds > 0) startCountdown(seconds);
  // The dealer and viewers see the countdown but get no chips and no open doors.
  if (controller_.isDealer() || controller_.isViewer()) return;
  // Without a dealer, even plays against odd and there is nobody to pay a small door.
  const bool hasDealer = controller_.getRoomInfo().hasDealer;
  chipBar_->show(hasDealer);
  doors_->setCuaDaiEnabled(true);
  doors_->setCuaTieuEnabled(hasDealer);
}

void XocDiaGameView::closeBetting() {
  // An opening still waiting for the shake would otherwise enable the doors after they were
  // closed.
  stopActionByTag(kOpenBettingTag);
  chipBar_->hide();
  doors_->setCuaDaiEnabled(false);
  doors_->setCuaTieuEnabled(false);
}

void XocDiaGameView::notiBanCaiStart(int seconds) {
  startCountdown(seconds);
  closeBetting();
  if (controller_.isDealer()) doors_->showBanCuaBtn(true);
}

void XocDiaGameView::notiBanCua(XocDiaDoor door) {
  // Keeps showResult from announcing that the dealer covers the doors.
  isDoorSold_ = true;
  showXocDiaNotice(fmt::format(art::kDoorSold, static_cast<int>(door)), doors_->getSlotPosition(door), kNoticeSeconds);
  if (st_XocDiaSlotInfo::isCuaDai(door)) {
    doors_->banCuaDai();
  } else {
    doors_->banCua(door);
  }
}

void XocDiaGameView::caiCan() {
  isDoorSold_ = true;
  showXocDiaNotice(art::kDealerCovers, bowl_->getPosition(), kNoticeSeconds);
  doors_->banCuaDai();
}

void XocDiaGameView::showResult(XocDiaDoor result, const XocDiaSettlement& settlement) {
  stopCountdown();
  closeBetting();
  doors_->showBanCuaBtn(false);
  // With a dealer who sold nothing, the game ends as if the doors had been covered: caiCan shows
  // that notice and sets the flag. After a sale neither notice appears.
  if (!controller_.getRoomInfo().hasDealer) {
    showXocDiaNotice(art::kDoorsBalanced, bowl_->getPosition(), kNoticeSeconds);
  } else if (!isDoorSold_) {
    caiCan();
  }

  stopActionByTag(kOpenBowlTag);
  // preparePayOut overwrites payOut_, so a result still unpaid is paid first.
  gameResult();
  preparePayOut(result, settlement);
  const auto openBowl = [this, result] {
    // This runs when the suspense ends, and the pay-out waits for the bowl to open: 2 + 0.75 =
    // 2.75 seconds after the result.
    runAction(after(bowl_->animMoBat(result), [this] { gameResult(); }), kOpenBowlTag);
  };
  runAction(after(kSuspenseSeconds, openBowl), kOpenBowlTag);
}

void XocDiaGameView::endGame() {
  resetBets();
  // Whoever watched this game loses the viewer mark with its end.
  for (const auto& seat : getSeats()) seat->setViewer(false);
  stopCountdown();
  closeBetting();
  // A request that the game's end leaves unanswered may go again.
  showAwaited();
}

void XocDiaGameView::clearTable() {
  closeBetting();
  doors_->reset();
  // The bowl may still stand open from the last game; it closes without a shake.
  bowl_->animDongBat();
}

void XocDiaGameView::resetBets() {
  for (const auto& seat : getSeats<XocDiaDeck>()) seat->reload();
}

}  // namespace cardhall
