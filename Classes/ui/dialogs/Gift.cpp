/*
 * Builds a panel with a title, an amount and one button, in a start-up or a support variant chosen
 * by the type given to the constructor. The panel springs in when the enter transition has
 * finished. Pressing the button showers coins, sends the acceptance if the gift is start-up
 * capital, and takes the popup away. The request for support is a separate static call that the
 * button does not make.
 */
#include "ui/dialogs/Gift.h"

#include <fmt/core.h>

#include "com/security/network/SocketEV.h"
#include "engine/render/SpriteFrameCache.h"
#include "ui/Kit.h"
#include "ui/effects/CommonEffect.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kBackground = "contentUI/common/gift/bg_quatang.png";
constexpr std::string_view kStartUpTitle = "contentUI/common/gift/title_khoinghiep.png";
constexpr std::string_view kSupportTitle = "contentUI/common/gift/title_hotro.png";
constexpr std::string_view kAmount = "contentUI/common/gift/{}k.png";
constexpr std::string_view kFlyingMoney = "contentUI/common/gift/tienbay.png";
constexpr std::string_view kOkButton = "contentUI/common/gift/bt_dong_y.png";
}  // namespace art

constexpr int kSupportLimit = 50;

using CmdSendSupportBean = Request<LobbyCommand::SupportGift>;

// The operator may configure an amount that has no picture.
Ref<Node> createAmount(int thousands) {
  // An amount of 50 looks for a picture ending in "50k.png" and falls back to the text "50K".
  const std::string picture = fmt::format(art::kAmount, thousands);
  if (pictureExists(picture)) return Sprite::create(picture);
  return LabelUtil::createLabelUtil(fmt::format("{}K", thousands), 110, color::kYellow, font::kMedium);
}

}  // namespace

Gift::Gift(GiftType type) : type_(type) {
  const bool isSupport = type == GiftType::Support;
  const RemoteConfig& config = ConfigLoader::getInstance().getRemoteConfig();
  const auto panel = setPanel(Sprite::create(art::kBackground));
  const Vec2 center = panel->getCenter();

  panel->addAt(Sprite::create(isSupport ? art::kSupportTitle : art::kStartUpTitle), anchor::kTopLeft,
               {-10, panel->getHeight() + 10});
  const auto amount = createAmount(isSupport ? config.supportGift : config.startUpGift);
  // Order 1 keeps the amount above the flying money, and equal bob values move the two in step.
  panel->addAt(amount, anchor::kCenter, center + Vec2{0, 50}, 1)->runAction(bobForever(2, 10));
  panel->addAt(Sprite::create(art::kFlyingMoney), center)->runAction(bobForever(2, 10));

  const auto ok = ButtonUtil::createButtonWithImage(art::kOkButton, guarded(this, &Gift::onClickOk));
  addPanelMenu()->addAt(ok, anchor::kBottom, {center.x, 30});

  counter_ = LabelUtil::createLabelUtil("", 35);
  // The text is set before the label is placed, because its height goes into the position below.
  setNumSupport(1);
  counter_->setVisible(isSupport);
  panel->addAt(counter_, anchor::kRight,
               {panel->getWidth() - 50, ok->getBoundingBox().center().y - counter_->getHeight() / 2});
}

void Gift::setNumSupport(int count) { counter_->setString(fmt::format("{}/{}", count, kSupportLimit)); }

void Gift::sendOneTimeGift() { sendToServer(Request<LobbyCommand::StartUpGift>()); }

void Gift::sendSupportBean() { sendToServer(CmdSendSupportBean()); }

void Gift::onEnterTransitionDidFinish() { springIn(*getPanel()); }

void Gift::showerHeaderWithCoins() {
  // With no wait and a scale of 0.7 the effect lasts 2 * 0 + 4 * 0.7 = 2.8 seconds.
  CommonEffect::createFireWorkCoinEffect(10, winSize().center(), {80, winSize().height - 80}, 0, 0.7F);
  SoundManager::playGetChip();
}

void Gift::onClickOk() {
  // The coins are added to the scene, not to this popup, so they fly on after it is removed.
  showerHeaderWithCoins();
  if (type_ == GiftType::StartUp) sendOneTimeGift();
  // Skips close() and with it the closing sound. It comes last, as the popup may not outlive it.
  removeFromParent();
}

}  // namespace cardhall
