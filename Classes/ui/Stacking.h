// What lies over what: the z orders and touch priorities that all screens agree on, and the way onto the scene.
#pragma once

#include "engine/scene/Node.h"

namespace cardhall {

namespace zorder {

// In the scene.
inline constexpr int kBusyOverlay = 1000;
inline constexpr int kPreloader = 10000;
inline constexpr int kMiniGameButton = 10000;
inline constexpr int kEffect = 10001;
inline constexpr int kTip = 10001;
inline constexpr int kMiniGameBoard = 10002;
inline constexpr int kDialog = 10003;
// The mini game's wins and refunds, under its refusals.
inline constexpr int kMoneyTipOverDialog = 10004;
inline constexpr int kTipOverDialog = 10005;

// In a table's view.
inline constexpr int kTopBar = 99999;
inline constexpr int kCountDown = 100000;

}  // namespace zorder

// The lowest is asked first. The buttons of something modal take one less than its cover.
namespace priority {

inline constexpr int kDialogButton = -100001;
inline constexpr int kDialog = -100000;
inline constexpr int kBusyOverlay = -100000;
// A mini game's board takes every touch; its popups go before it.
inline constexpr int kMiniGameBoard = -12000;
inline constexpr int kChatControl = -10001;
inline constexpr int kMiniGameButton = -7200;
inline constexpr int kLoadingCover = -4000;
inline constexpr int kPopup = -3000;
inline constexpr int kLobbyBlocker = -2750;
inline constexpr int kTicker = -2000;
inline constexpr int kTableButton = -1000;

}  // namespace priority

// Adds a node to the scene on stage or, when a change of scene has just been asked for, to the one that is coming.
void addToScene(Ref<Node> node, int z);

}  // namespace cardhall
