/*
 * Covers the login scene while sprite sheets are registered and the remote configuration is
 * fetched, then lets the configuration's gate decide whether the player may go on. startPreLoad
 * keeps the callback and sends the request; the answer reaches loademoteConfigComplete, which ends
 * in a dialog or in endPreLoad. onLoadAnImageComplete leads to the same request by counting
 * pieces. One shared instance holds the count and the callback between these steps.
 */
#include "lobby/login/PreloaderUtil.h"

#include <array>

#include "core/host/ModelLocator.h"
#include "engine/scene/Director.h"
#include "lobby/HallDecor.h"
#include "ui/Kit.h"
#include "ui/widgets/Spinner.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kLogo = "contentUI/common/ulti/logo_CP.png";
constexpr std::string_view kFlourish = "contentUI/common/ulti/viensang.png";
constexpr std::string_view kGlint = "contentUI/common/ulti/lg_logo_domsang.png";
constexpr std::array kSheets{"pl0.plist", "pl1.plist", "pl2.plist", "bg2.plist"};
}  // namespace art

// Lower numbers are offered a touch first, so this screen comes ahead of the profile popups at
// around -3030.
constexpr int kTouchPriority = -10000;
constexpr int kContentPieces = 4;

// The dialogs of lost connections, kicks and time-outs.
constexpr std::array kLikelyMessages{"c_m1011",   "c_m1015",   "c_m1016",  "c_m1024",   "c_m1025",   "c_m1026",
                                     "c_m1027",   "c_m1028",   "c_m1029",  "c_m1030",   "c_m2004_2", "c_m3015",
                                     "c_m2005",   "c_m119",    "c_m120",   "c_m2002_1", "c_m2002_2", "c_m2002_3",
                                     "c_m2002_4", "c_m2002_5", "c_m2002_6"};

void quitGame() { Director::getInstance().end(); }

void showMaintainUrl() {
  ModelLocator::getInstance().callOutUrl(ConfigLoader::getInstance().getRemoteConfig().gateLink);
}

}  // namespace

// The reference held here outlives endPreLoad, which merely takes the screen out of its parent, so
// a later call returns the same object with its labels already built.
const Ref<PreloaderUtil>& PreloaderUtil::getInstance() {
  auto& instance = immortal<Ref<PreloaderUtil>>();
  if (!instance) instance = make<PreloaderUtil>();
  return instance;
}

PreloaderUtil::PreloaderUtil() : OnTopObjectUtil(kTouchPriority) {
  hall::addBackdrop(*this);
  addLogo();
  addAt(Sprite::create(art::kFlourish), getCenter() + Vec2{-170, 20})->setFlipX(true);
  addAt(Sprite::create(art::kFlourish), getCenter() + Vec2{170, 20});
  percentage_ = addAt(LabelUtil::createLabelUtil("", 40), getCenter() + Vec2{0, -55});

  const std::string version = "Version: " + ModelLocator::getInstance().getVersionCode();
  addAt(LabelUtil::createLabelUtil(version, 24), anchor::kBottomRight, {getWidth() - 10, 10});
}

void PreloaderUtil::addLogo() {
  const auto logo = addAt(Sprite::create(art::kLogo), getCenter() + Vec2{0, 120});
  const auto glint = logo->addAt(Sprite::create(art::kGlint), {2 * logo->getWidth() / 3 - 55, logo->getHeight() - 10});
  // The factor of 140 below works on this tiny start: the glint swells to 0.01 * 140 = 1.4 and
  // shrinks back.
  glint->setScale(0.01F);
  glint->runAction(spinForever(7.25F));
  glint->runAction(repeatForever(thereAndBack(scaleBy(3.2F, 140))));
}

void PreloaderUtil::startPreLoad(Callback onComplete) {
  onComplete_ = std::move(onComplete);
  // The instance is reused, so a count left over from an earlier run would upset the percentage
  // and the end check.
  loadedCount_ = 0;
  for (const char* sheet : art::kSheets) SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
  addAt(Spinner::create(), getCenter() + Vec2{0, 20});
  loadRemoteConfig();
}

void PreloaderUtil::onLoadAnImageComplete() {
  ++loadedCount_;
  // Multiplying before the integer division matters: one piece of four gives 100 / 4 = 25%,
  // whereas 1 / 4 first would give 0.
  percentage_->setString(std::to_string(loadedCount_ * 100 / kContentPieces) + "%");
  if (loadedCount_ == kContentPieces) runAction(after(0.01F, [this] { loadRemoteConfig(); }));
}

void PreloaderUtil::loadRemoteConfig() {
  ConfigLoader::getInstance().loadRemoteConfig(guarded(this, &PreloaderUtil::loademoteConfigComplete));
}

void PreloaderUtil::loademoteConfigComplete(bool isLoaded) {
  // Without a configuration the gate can't be judged, so onComplete_ stays uncalled and the
  // dialog's callback ends the game.
  if (!isLoaded) return showMessage("c_m1015", quitGame);

  const RemoteConfig& config = ConfigLoader::getInstance().getRemoteConfig();
  switch (config.gate) {
    case RemoteConfig::Gate::Maintenance: return DialogUtil::showMessageDialog(config.gateMessage, showMaintainUrl);
    case RemoteConfig::Gate::OptionalUpdate:
      return DialogUtil::showConfirmDialog(config.gateMessage, showMaintainUrl,
                                           guarded(this, &PreloaderUtil::endPreLoad));
    case RemoteConfig::Gate::Open: return endPreLoad();
  }
}

void PreloaderUtil::endPreLoad() {
  for (const char* key : kLikelyMessages) DialogUtil::cacheString(ConfigLoader::CFS(key));
  SoundManager::cacheAllSound();
  // The member is emptied before the call, so a second pass through here can't report completion
  // twice.
  if (const Callback onComplete = std::exchange(onComplete_, {})) onComplete();
  removeFromParent();
}

}  // namespace cardhall
