// The lobby of a game server: its bet levels, between the lobby chat and the top players.
#pragma once

#include "com/security/network/DisconnectDetector.h"
#include "core/model/RankVO.h"
#include "engine/base/Signal.h"
#include "lobby/PaymentGuiDelegate.h"

namespace cardhall {

class Label;
class LobbyChatLayout;
class Menu;
class RankList;
class RoomProfile;
class SceneCommon;

class QuickJoinLobby : public PaymentGuiDelegate, public DisconnectDetectorDelegate {
 public:
  // How long a tap on a bet level waits for its seat.
  static constexpr float kQuickJoinTimeOut = 5;

  // A shell with a new lobby for the game that the transport is connected to.
  static Ref<SceneCommon> scene();
  // Null unless the scene on top of the stack shows a quick-join lobby.
  static Ref<QuickJoinLobby> findOnTop();

  static Ref<QuickJoinLobby> create() { return make<QuickJoinLobby>(); }
  QuickJoinLobby();

  // Rebuilds the buttons from BetConfigVO.
  void reloadBetList();
  void reloadRank(std::vector<st_Rank> topPlayers);
  void onChatMessage(std::string_view sender, std::string_view text);
  void setGame(std::string_view gameId);

  int getWaitTime() const override { return 60; }
  void onDisconnect() override;

 private:
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  void onComeBack() override { showMainView(); }

  void addTopBar();
  void addTicker();
  void addTopPlayers();
  void initBet();

  void showMainView();
  void hideMainView();
  // Slides the lobby's own panels away, and then asks for a payment panel.
  void giveWayToPanel(Signal<PaymentGuiDelegate&>& request);

  static void onBetItemSelected(std::size_t level);
  static void onQuitBtnClicked();
  void onChargeBtnClicked();
  void onExchangeBtnClicked();

  Ref<RoomProfile> header_;
  Ref<Label> title_;
  Ref<LobbyChatLayout> chat_;
  Ref<Node> topPlayerBox_;
  Ref<RankList> topPlayers_;
  Ref<Node> gridHolder_;
  Ref<Menu> betGrid_;
};

}  // namespace cardhall
