/*
 * Plays Xoc Dia as a punter or as the dealer, finding doors, chips and buttons among the nodes on
 * screen. The bet view marks the time to bet, the cover-all button marks the selling phase, and
 * the controller's state marks the end. playOneGame places two bets and waits, while dealOneGame
 * first finds out whether the player is the host and acts on that. A door or sale that is not on
 * screen throws, so the helpers are to be called in the right phase.
 */
#include "tests/players/XocDiaPlayer.h"

#include <algorithm>

#include "games/xocdia_taixiu/xocdia/SocketListenerXocDia.h"
#include "games/xocdia_taixiu/xocdia/view/XocDiaBatDia.h"
#include "games/xocdia_taixiu/xocdia/view/XocDiaBetView.h"
#include "games/xocdia_taixiu/xocdia/view/XocDiaSlotItem.h"

namespace cardhall::test {
namespace {

constexpr float kLandingSeconds = 0.3F;

}  // namespace

XocDiaGameView& XocDiaPlayer::table() { return *SocketListenerXocDia::gameView(); }

XocDiaSlotItem& XocDiaPlayer::door(XocDiaDoor door) const {
  for (const auto& item : driver_.findAll<XocDiaSlotItem>()) {
    if (item->getSlotId() == door) return *item;
  }
  throw std::logic_error("The table shows no such door.");
}

std::pair<int, int> XocDiaPlayer::facesInBowl() const {
  const auto count = [this](std::string_view picture) {
    return std::ranges::count_if(driver_.findPictures(picture), [](const auto& coin) {
      // A coin counts only if its grandparent is the bowl, which leaves out the same picture
      // elsewhere on the table. The test depends on that exact depth in the node tree.
      return dynamic_cast<const XocDiaBatDia*>(coin->getParent()->getParent()) != nullptr;
    });
  };
  return {static_cast<int>(count("contentXocDia/r0.png")), static_cast<int>(count("contentXocDia/r1.png"))};
}

bool XocDiaPlayer::waitToBet(float limit) {
  return driver_.runUntil([this] { return SocketListenerXocDia::gameView() && driver_.find<XocDiaBetView>(); }, limit);
}

bool XocDiaPlayer::waitToSell(float limit) {
  return driver_.runUntil([this] { return driver_.findPicture(kCoverAllButton) != nullptr; }, limit);
}

bool XocDiaPlayer::waitForEnd(float limit) {
  // A missing view also counts as the end, and must be tested first because controller() goes
  // through the view.
  return driver_.runUntil(
      [] { return !SocketListenerXocDia::gameView() || controller().getGameState() == GameState::Ended; }, limit);
}

void XocDiaPlayer::pickChip(int index) { driver_.tap(driver_.findAll<XocDiaChipBtn>().at(index)); }

void XocDiaPlayer::bet(XocDiaDoor door) {
  // The parameter hides the method of the same name, so the call needs the class name.
  driver_.tap(XocDiaPlayer::door(door));
  driver_.run(kLandingSeconds);
}

void XocDiaPlayer::sell(XocDiaDoor door) {
  const XocDiaSlotItem& item = XocDiaPlayer::door(door);
  for (const auto& button : driver_.findPictures(kSellButton)) {
    // Several doors may offer a sale with the same picture. Walking up from the button to this
    // very door, compared by address, finds the right one.
    for (const Node* node = button.get(); node; node = node->getParent()) {
      if (node == &item) return driver_.tap(button);
    }
  }
  throw std::logic_error("The door offers no sale.");
}

bool XocDiaPlayer::playOneGame(AppDriver& app) {
  XocDiaPlayer player(app);
  if (!player.waitToBet()) return false;
  player.pickChip(1);
  player.bet(XocDiaDoor::Even);
  player.pickChip(0);
  player.bet(XocDiaDoor::Odd);
  return player.waitForEnd();
}

bool XocDiaPlayer::dealOneGame(AppDriver& app) {
  XocDiaPlayer player(app);
  // Who deals is known once the game has begun.
  const bool hasBegun = app.runUntil(
      [&] { return SocketListenerXocDia::gameView() && (controller().isHost() || app.find<XocDiaBetView>()); }, 60);
  if (!hasBegun) return false;
  // A player who is not the dealer asks for the place, if the button is there, and sits this game
  // out without betting. True therefore means that a game ended, not that the player dealt it.
  if (!controller().isHost()) {
    if (app.findPicture(kRegisterButton)) app.tapPicture(kRegisterButton);
    return player.waitForEnd();
  }
  if (!player.waitToSell()) return false;
  for (const XocDiaDoor door :
       {XocDiaDoor::FourRed, XocDiaDoor::FourBlack, XocDiaDoor::ThreeRed, XocDiaDoor::ThreeBlack}) {
    const XocDiaSlotItem& item = player.door(door);
    // Skipped doors would make sell throw or have nothing to sell. If FourRed has no bets and
    // FourBlack has 500 and can be sold, FourBlack is sold and the break leaves the other two
    // alone.
    if (item.getTotal() == 0 || !item.isSellable()) continue;
    player.sell(door);
    app.run(kLandingSeconds);
    break;
  }
  // Looked for again, since the selling phase may have ended during the sale and the pause after
  // it.
  if (app.findPicture(kCoverAllButton)) app.tapPicture(kCoverAllButton);
  return player.waitForEnd();
}

}  // namespace cardhall::test
