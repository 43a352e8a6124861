#include "games/table/TableSlot.h"

#include "com/security/network/SocketEV.h"
#include "core/host/ModelLocator.h"
#include "engine/scene/Director.h"
#include "ui/shell/SceneCommon.h"

namespace cardhall {
namespace {

constexpr MoveIn kSlideIn{.duration = 0.5F};

}  // namespace

void TableSlot::open(const Ref<Node>& view, Entrance entrance) {
  auto& director = Director::getInstance();
  if (auto* lobby = dynamic_cast<SceneCommon*>(director.getTopScene())) lobby->showLoading(false);

  auto scene = Scene::create();
  view_ = scene->addChild(view);
  scene_ = scene;
  gameId_ = SocketEV::getInstance().gameName;
  director.pushScene(scene, entrance == Entrance::SlideIn ? std::optional(kSlideIn) : std::nullopt);
}

void TableSlot::close() {
  if (!isOpen()) return;
  view_ = {};
  ModelLocator::getInstance().callOutWakeLock(false);
  if (!scene_) return;
  // The scene leaves the stage only at the end of the frame; a step of the table due before then would act for a table
  // that is gone, over the screen that follows it.
  scene_->cleanup();
  Director::getInstance().popThrough(*scene_.get());
}

}  // namespace cardhall
