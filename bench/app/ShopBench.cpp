// What a frame of the shop's panels, the mail and the news costs, each opened from the picker as its test opens it.
#include <functional>

#include "bench/Screen.h"
#include "shop/EmailView.h"
#include "shop/MenuSubView.h"
#include "shop/NewsView.h"
#include "tests/support/AppDriver.h"

namespace cardhall::bench {
namespace {

// Until the login's tip has faded.
constexpr float kPickerAtRest = 3;

// Opens what the button in the picker's bar opens, and lets it come to rest.
void drawFromBar(benchmark::State& state, std::string_view button,
                 const std::function<bool(test::AppDriver&)>& isOpen) {
  test::AppDriver app;
  app.run(kPickerAtRest);
  app.tapPicture(button);
  if (!app.runUntil([&] { return isOpen(app); })) return state.SkipWithError("It did not open.");
  app.run(1);
  measureScreen(state, app);
}

void drawTopUp(benchmark::State& state) {
  drawFromBar(state, "login/iu_12.png",
              [](test::AppDriver& app) { return app.findPicture("shop/b_1.png") != nullptr; });
}
BENCHMARK(drawTopUp)->Name("draw/top-up")->Iterations(kScreenFrames);

void drawExchange(benchmark::State& state) {
  drawFromBar(state, "login/m_232.png",
              [](test::AppDriver& app) { return app.findPicture("shop/o23.png") != nullptr; });
}
BENCHMARK(drawExchange)->Name("draw/exchange")->Iterations(kScreenFrames);

void drawMail(benchmark::State& state) {
  drawFromBar(state, "login/button_mail.png",
              [](test::AppDriver& app) { return app.findText("Quà chào mừng: thẻ nạp 20.000đ") != nullptr; });
}
BENCHMARK(drawMail)->Name("draw/mail")->Iterations(kScreenFrames);

void drawSubMenu(benchmark::State& state) {
  drawFromBar(state, "login/button_menu.png", [](test::AppDriver& app) { return app.find<MenuSubView>() != nullptr; });
}
BENCHMARK(drawSubMenu)->Name("draw/sub-menu")->Iterations(kScreenFrames);

void drawNews(benchmark::State& state) {
  test::AppDriver app;
  app.run(kPickerAtRest);
  app.tapPicture("login/button_menu.png");
  app.tapText(test::textOf("t_m36"));
  if (!app.runUntil([&] { return app.showsText("luôn có người chờ bạn"); })) {
    return state.SkipWithError("The first notice never came.");
  }
  app.run(1);
  measureScreen(state, app);
}
BENCHMARK(drawNews)->Name("draw/news")->Iterations(kScreenFrames);

}  // namespace
}  // namespace cardhall::bench
