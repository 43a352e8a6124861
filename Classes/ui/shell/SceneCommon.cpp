#include "ui/shell/SceneCommon.h"

#include "engine/scene/Director.h"
#include "ui/Stacking.h"
#include "ui/shell/CoverLayer.h"

namespace cardhall {
namespace {

constexpr int kCoverOpacity = 200;

}  // namespace

Ref<SceneCommon> SceneCommon::create(Ref<Node> view, int tag) {
  auto scene = create();
  scene->guiLayer_->addChild(std::move(view), 0, tag);
  return scene;
}

SceneCommon::SceneCommon()
    : guiLayer_(addChild(Layer::create(), 0, GUI_LAYER_TAG)),
      popupLayer_(addChild(Layer::create(), 0, POPUP_LAYER_TAG)),
      topLayer_(addChild(Layer::create(), 1, MAX_LAYER_TAG)) {
  const Rect visible = Director::getInstance().getVisibleRect();
  loadingCover_ = CoverLayer::createWithLoading(color::kBlack, kCoverOpacity, priority::kLoadingCover, visible.size);
  popupLayer_->addAt(loadingCover_, visible.origin);
}

SceneCommon* SceneCommon::getCurrent() { return dynamic_cast<SceneCommon*>(Director::getInstance().getTopScene()); }

void SceneCommon::showLoading(bool isLoading) { loadingCover_->show(isLoading); }

void SceneCommon::showLoadingWithAnimation(bool isLoading) { loadingCover_->showWithAnimation(isLoading); }

void SceneCommon::changeLoadingText(std::string_view text) { loadingCover_->changeMessageText(text); }

}  // namespace cardhall
