/*
 * Creates the decorations and buttons that the hall's screens share and adds them to the node it
 * is given, placed by the size of the window at that moment. No state is kept here; buttons and
 * ticker are returned so that the caller can go on working with them.
 */
#include "lobby/HallDecor.h"

#include <algorithm>

#include "ui/Kit.h"
#include "ui/shell/NotifyMessage.h"

namespace cardhall::hall {
namespace {

namespace art {
constexpr std::string_view kBackdrop = "contentUI/common/login/login_bg.png";
constexpr std::string_view kTopBar = "contentUI/common/login/topbar.png";
constexpr std::string_view kCharge = "contentUI/common/login/iu_12.png";
constexpr std::string_view kExchange = "contentUI/common/login/m_232.png";
constexpr std::string_view kTickerBand = "contentUI/common/login/thong_bao.png";
}  // namespace art

constexpr int kPressedOpacity = 150;
constexpr float kCornerButtonReach = 2.5F;
constexpr int kTickerZ = 1000;

}  // namespace

void addBackdrop(Node& screen, int z) {
  const Size window = winSize();
  const auto backdrop = screen.addAt(Sprite::create(art::kBackdrop), anchor::kBottom, {window.width / 2, 0}, z);
  // Without a frame there is no picture size to divide by, so the backdrop stays unscaled.
  if (!backdrop->getFrame()) return;
  // The larger ratio fills both directions. A picture of 1000 by 720 in a window of 1280 by 720 is
  // scaled by 1.28; held at the bottom center, it loses its excess at the top and nothing at the
  // sides.
  backdrop->setScale(std::max(window.width / backdrop->getWidth(), window.height / backdrop->getHeight()));
}

void addTopBar(Node& screen) { screen.addAt(Sprite::create(art::kTopBar), anchor::kTopLeft, {0, winSize().height}); }

Ref<Button> addCornerButton(Node& menu, std::string_view icon, Vec2 topLeftOfArea, Callback callback) {
  const auto button = ButtonUtil::createFadingButton(icon, kPressedOpacity, std::move(callback));
  const Size area = button->getContentSize() * kCornerButtonReach;
  button->setTouchArea(area);
  // The given corner is that of the touch area, not of the icon: an icon of 40 by 40 has an area
  // of 100 by 100, and its center lies 50 to the right and 50 below.
  return menu.addAt(button, topLeftOfArea + Vec2{area.width / 2, -area.height / 2});
}

Ref<Button> addChargeButton(Node& menu, Callback callback) {
  // Ends 10 left of the middle, and the exchange button starts 10 right of it, so 20 lie between
  // them.
  return menu.addAt(ButtonUtil::createFadingButton(art::kCharge, kPressedOpacity, std::move(callback)),
                    anchor::kTopRight, {winSize().width / 2 - 10, winSize().height - 20});
}

Ref<Button> addExchangeButton(Node& menu, Callback callback) {
  return menu.addAt(ButtonUtil::createFadingButton(art::kExchange, kPressedOpacity, std::move(callback)),
                    anchor::kTopLeft, {winSize().width / 2 + 10, winSize().height - 20});
}

void addTickerBand(Node& screen) { screen.addAt(Sprite::create(art::kTickerBand), {winSize().width / 2, 32}); }

Ref<NotifyMessage> addTicker(Node& screen) {
  // 114 is twice the left margin of 57 used below, which leaves the same margin on the right.
  auto ticker = NotifyMessage::createNotifyMessage(MessageVO::getInst().getMessages(), 28, color::kWhite,
                                                   {winSize().width - 114, 60});
  screen.addAt(ticker, anchor::kBottomLeft, {57, 5}, kTickerZ)->start();
  return ticker;
}

}  // namespace cardhall::hall
