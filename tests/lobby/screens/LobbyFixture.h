// The real client, signed in to the sandbox and standing at the game picker.
#pragma once

#include <gmock/gmock.h>

#include "core/model/RoomVO.h"
#include "core/model/UserVO.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "lobby/rooms/RoomView.h"
#include "sandbox/Sandbox.h"
#include "tests/support/AppDriver.h"
#include "ui/shell/SceneCommon.h"

namespace cardhall::test {

inline constexpr std::string_view kOk = "dialog/dialog_1.png";
// Clear of the floating mini-game button, which starts at the left edge, 300 up.
inline constexpr Vec2 kOutsidePopups{40, 450};

class LobbyFixture : public testing::Test, public AppDriver {
 protected:
  using AppDriver::AppDriver;

  // Lets the answers arrive and the panels come to rest, and forgets what was sent meanwhile.
  void settle() {
    run(3);
    takePackets();
  }

  void openLobby(std::string_view gameId = game_id::kSam) {
    enterLobby(gameId);
    settle();
  }

  void openBrowser(std::string_view gameId = game_id::kTienLenDL) {
    enterLobby(gameId);
    Director::getInstance().pushScene(RoomView::scene());
    settle();
  }

  // Covers the screen with another scene, as a table does, and comes back with that leave reason.
  void returnFromTable(int reason) {
    Director::getInstance().pushScene(Scene::create());
    runFrame();
    RoomVO::outRoomReason = reason;
    Director::getInstance().popScene();
    run(0.3F);
  }

  Vec2 centerOfText(std::string_view text) const {
    const auto label = findText(text);
    EXPECT_TRUE(label) << text;
    return label ? label->getWorldBox().center() : Vec2{};
  }
};

}  // namespace cardhall::test
