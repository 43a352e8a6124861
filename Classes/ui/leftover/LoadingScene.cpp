#include "ui/leftover/LoadingScene.h"

#include "engine/render/Sprite.h"
#include "ui/Stacking.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kPicture = "contentUI/common/login/Loading-1280x780.png";
}  // namespace art

constexpr int kTouchPriority = -10000;

Handle<LoadingScene>& current() { return immortal<Handle<LoadingScene>>(); }

}  // namespace

void LoadingScene::startLoadingScene() {
  stopLoadingScene();
  const auto overlay = make<LoadingScene>();
  current() = overlay;
  addToScene(overlay, zorder::kBusyOverlay);
}

void LoadingScene::stopLoadingScene() {
  if (current()) current()->removeFromParent();
}

LoadingScene::LoadingScene() : OnTopObjectUtil(kTouchPriority) {
  const auto picture = addAt(Sprite::create(art::kPicture), getCenter());
  if (picture->getWidth() > 0) picture->setScale(getWidth() / picture->getWidth());
}

}  // namespace cardhall
