/*
 * Brings the client up when the engine has launched it, and passes the engine's pause and resume
 * on to BackgroundController. The launch fixes the design resolution and frame interval, loads a
 * first set of sprite sheets, joins the layers and ends by pushing the login scene.
 * findDeployment() comes before all this, as the constructor takes its result.
 */
#include "app/ClientApplication.h"

#include <ctime>

#include "app/Wiring.h"
#include "core/BackgroundController.h"
#include "core/config/ConfigLoader.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "lobby/login/LoginView.h"
#include "ui/shell/SceneCommon.h"

namespace cardhall {
namespace {

constexpr float kDesignWidth = 1280;
constexpr float kFrameInterval = 1.F / 60;
// The preloader loads the rest.
constexpr const char* kFirstSheets[] = {"iml0.plist", "iml1.plist", "dom.plist", "eff1.plist", "bg1.plist"};

void setSearchPaths() { FileUtils::getInstance().setSearchPaths({"vi", "soundmp3", "ctzip"}); }

void loadFirstAssets() {
  ConfigLoader::getInstance().setSDVersion(false);
  setSearchPaths();
  // Comes before the first sheet is loaded; a deployment without a key skips it.
  if (const auto& key = Deployment::current().textureKey) FileUtils::getInstance().setTextureKey(*key);
  for (const char* sheet : kFirstSheets) SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
}

}  // namespace

Deployment ClientApplication::findDeployment() {
  // loadFromSearchPaths() depends on these paths, and the launch, which sets them again, comes
  // later.
  setSearchPaths();
  return Deployment::loadFromSearchPaths();
}

void ClientApplication::applicationDidFinishLaunching() {
  seedRandom(std::time(nullptr));
  auto& director = Director::getInstance();
  const Size frame = director.getFrameSize();
  // The width stays 1280 and the height follows the frame's shape: a frame of 1920 x 1080 gives
  // 1280 * 1080 / 1920 = 720.
  director.setDesignResolution({kDesignWidth, kDesignWidth * frame.height / frame.width});
  director.setFrameInterval(kFrameInterval);
  loadFirstAssets();

  // The catalogue and the signal handlers have to be in place before the login scene, the first
  // screen that could use them.
  fillGameCatalogue();
  connectScreens();
  connectMiniGame();
  connectShop();
  director.pushScene(LoginView::scene());
}

void ClientApplication::applicationDidEnterBackground() { BackgroundController::getIns().onGamePause(); }

void ClientApplication::applicationWillEnterForeground() { BackgroundController::getIns().onGameResume(); }

}  // namespace cardhall
