// What a frame of the screens before the tables costs. Each is reached as the tests reach it.
#include <utility>

#include "bench/Screen.h"
#include "core/portal/ApiRank.h"
#include "engine/scene/Director.h"
#include "engine/storage/Json.h"
#include "lobby/login/RegisterLayout.h"
#include "lobby/profile/ProfileView.h"
#include "lobby/quickjoin/DailyGift.h"
#include "lobby/rank/RankView.h"
#include "lobby/rooms/RoomView.h"
#include "tests/support/AppDriver.h"
#include "ui/shell/SceneCommon.h"

namespace cardhall::bench {
namespace {

// Until the tips and the coins of the daily gift have gone.
constexpr float kComingToRest = 5;

void drawLogin(benchmark::State& state) {
  test::AppDriver app({.start = test::StartAt::LoginForm});
  // measureScreen updates with a time step of zero, so whatever is still moving when it is called
  // stays half-way in all the timed frames. The run before it lets the screen settle.
  app.run(6);
  measureScreen(state, app);
}
BENCHMARK(drawLogin)->Name("draw/login")->Iterations(kScreenFrames);

void drawRegistration(benchmark::State& state) {
  test::AppDriver app({.start = test::StartAt::LoginForm});
  app.run(1);
  app.tapPicture("btn-dangKy.png");
  // Without this check a missed tap would time the login form under the registration's name. After
  // SkipWithError the reporter writes no result, and the row counts as not run.
  if (!app.find<RegisterLayout>()) return state.SkipWithError("The registration form did not open.");
  app.run(1);
  measureScreen(state, app);
}
BENCHMARK(drawRegistration)->Name("draw/registration")->Iterations(kScreenFrames);

void drawPicker(benchmark::State& state) {
  test::AppDriver app;
  app.run(kComingToRest);
  measureScreen(state, app);
}
BENCHMARK(drawPicker)->Name("draw/game picker")->Iterations(kScreenFrames);

void drawDailyGift(benchmark::State& state) {
  test::AppDriver app;
  app.tapGame(game_id::kSam);
  // Waits for the gift itself and not for a fixed time, then gives it one more second before the
  // clock is stopped for the measurement.
  if (!app.runUntil([&] { return app.find<DailyGift>() != nullptr; })) return state.SkipWithError("No daily gift.");
  app.run(1);
  measureScreen(state, app);
}
BENCHMARK(drawDailyGift)->Name("draw/daily gift")->Iterations(kScreenFrames);

void drawLobby(benchmark::State& state) {
  test::AppDriver app;
  app.enterLobby(game_id::kSam);
  // Nothing is looked up here, so this wait alone decides what state the lobby is measured in.
  app.run(kComingToRest);
  measureScreen(state, app);
}
BENCHMARK(drawLobby)->Name("draw/lobby")->Iterations(kScreenFrames);

void drawProfile(benchmark::State& state) {
  test::AppDriver app;
  app.enterLobby(game_id::kSam);
  app.run(3);
  app.tapPicture("login_bg_ava.png");
  app.run(1.2F);
  // Looked up after the wait, so the profile has to be there still when the measurement starts,
  // not just at the tap.
  if (!app.find<ProfileView>()) return state.SkipWithError("The profile did not open.");
  measureScreen(state, app);
}
BENCHMARK(drawProfile)->Name("draw/profile")->Iterations(kScreenFrames);

void drawRoomBrowser(benchmark::State& state) {
  test::AppDriver app;
  app.enterLobby(game_id::kTienLenDL);
  // The scene is pushed by code and not reached by a tap. It goes on top of the lobby entered just
  // before, and the wait below gives it time to settle.
  Director::getInstance().pushScene(RoomView::scene());
  app.run(kComingToRest);
  measureScreen(state, app);
}
BENCHMARK(drawRoomBrowser)->Name("draw/room browser")->Iterations(kScreenFrames);

// Nothing in the client opens the ranking yet, and the sandbox's portal has none: it is shown and answered as its
// test does, with a full page of players.
void drawRanking(benchmark::State& state) {
  test::AppDriver app;
  app.enterLobby(game_id::kSam);
  app.run(3);
  app.show(RankView::create())->show();
  app.run(1.2F);
  Json::Elements players;
  Gold gold = 1'234'567'890;
  for (const char* name : {"Nguyễn Thị Minh Khai", "Hùng", "Lan Anh", "Tuấn", "Bảo Ngọc", "Khoa", "Mai", "Sơn", "Út"}) {
    // exchange yields the current amount and leaves a third of it for the next player:
    // 1,234,567,890, then 411,522,630, then 137,174,210. The list is thus already in falling order
    // of gold.
    players.push_back(Json::object({{"uId", 1}, {"name", name}, {"gold", std::exchange(gold, gold / 3)}}));
  }
  // The answer is handed straight to the completion handler, after the view has been shown and has
  // had time to open. The second that follows lets the new rows take their place before the frames
  // are timed.
  ApiRank::onHttpRequestCompleted({.isSucceed = true, .body = Json::array(players).dump()});
  app.run(1);
  measureScreen(state, app);
}
BENCHMARK(drawRanking)->Name("draw/ranking")->Iterations(kScreenFrames);

}  // namespace
}  // namespace cardhall::bench
