/*
 * Runs the application through AppDriver and checks what belongs to no single screen: its size in
 * units, pause and resume, the profile opened from a seat, and what survives a restart. Tests that
 * start the application more than once put the extra runs in processes of their own, so that no
 * static state passes from one run to the next.
 */
#include <gmock/gmock.h>

#include "core/BackgroundController.h"
#include "core/model/UserVO.h"
#include "engine/Engine.h"
#include "engine/scene/Director.h"
#include "lobby/profile/ProfileView.h"
#include "sandbox/Sandbox.h"
#include "tests/support/AppDriver.h"
#include "tests/support/Environment.h"
#include "ui/table/GameProfile.h"

namespace cardhall::test {
namespace {

TEST(Application, Is1280UnitsWideAndShapedLikeItsSurface) {
  // The width is fixed and the height follows the surface's shape: 2048 by 1536 is scaled by 1.6,
  // and 1536 / 1.6 gives 960.
  for (const auto& [surface, height] : {std::pair(Size{2560, 1280}, 640), {Size{2048, 1536}, 960}}) {
    runInOwnProcess([surface = surface, height = height] {
      const AppDriver app({.start = StartAt::Preloader, .window = surface});
      EXPECT_EQ(Director::getInstance().getWinSize(), Size(1280, height));
    });
  }
}

TEST(Application, TellsItsDelegatesOfEachPauseAndResume) {
  struct Delegate : BackgroundControllerDelegate {
    Delegate(std::string& journal, char name) : journal(journal), name(name) {}
    void onGamePause() override { journal += {'-', name}; }
    void onGameResume() override { journal += {'+', name}; }

    std::string& journal;
    char name;
  };
  const AppDriver app({.start = StartAt::LoginForm});
  auto& controller = BackgroundController::getIns();
  std::string journal;
  Delegate twice(journal, 'a');
  Delegate never(journal, 'b');
  auto destroyed = std::make_unique<Delegate>(journal, 'c');
  for (Delegate* delegate : {&twice, destroyed.get(), &twice}) controller.registerItem(delegate);

  Engine::getInstance().enterBackground();
  // Takes back one of the two registrations of "a", so a single "+a" remains. Unregistering "b",
  // which was never registered, must do no harm, and "c" is destroyed while still registered and
  // must not be called.
  controller.unRegisterItem(&twice);
  controller.unRegisterItem(&never);
  destroyed.reset();
  Engine::getInstance().enterForeground();
  EXPECT_EQ(journal, "-a-c-a+a");
}

TEST(Application, ShowsThePlayerOfASeatThatIsTapped) {
  AppDriver app;
  GameProfile::profileRequested().emit({.userId = 5, .name = "Thu"});
  app.run(1);
  EXPECT_TRUE(app.find<ProfileView>() && app.findText("Thu"));
}

TEST(Application, KnowsThePlayerAndTheirGoldAfterARestart) {
  const TemporaryFolder data;
  // Only the data folder links this run to the next one.
  runInOwnProcess([&data] { AppDriver({.dataFolder = data.path()}).enterLobby(game_id::kSam); });

  const AppDriver app({.start = StartAt::LoginForm, .dataFolder = data.path()});
  EXPECT_FALSE(app.findPicture("button_facebook.png"));
  EXPECT_EQ(app.sandbox().account(UserVO::userId).giftStreak, 1);
  EXPECT_EQ(UserVO::gold, app.sandbox().gold(UserVO::userId));
}

}  // namespace
}  // namespace cardhall::test
