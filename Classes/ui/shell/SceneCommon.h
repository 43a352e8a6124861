// The scene of every lobby screen: a layer for the screen, one for popups, and one above them all.
#pragma once

#include <string_view>

#include "engine/scene/Layer.h"

namespace cardhall {

class CoverLayer;

class SceneCommon : public Scene {
 public:
  static constexpr int MAX_LAYER_TAG = 1;
  static constexpr int GUI_LAYER_TAG = 2;
  static constexpr int POPUP_LAYER_TAG = 3;

  static Ref<SceneCommon> create() { return make<SceneCommon>(); }
  // With the screen already in its GUI layer.
  static Ref<SceneCommon> create(Ref<Node> view, int tag);
  SceneCommon();

  // The scene on top of the director's stack; null when that is a table.
  static SceneCommon* getCurrent();

  Layer& getGuiLayer() const { return *guiLayer_; }
  Layer& getPopupLayer() const { return *popupLayer_; }
  Layer& getTopLayer() const { return *topLayer_; }

  // Null when there is no screen with that tag, or it is not a T.
  template <class T = Node>
  Ref<T> getViewInGuiLayer(int tag) const {
    return guiLayer_->getChildByTag<T>(tag);
  }

  // The loading cover, which blocks the screen at priority::kLoadingCover.
  void showLoading(bool isLoading);
  void showLoadingWithAnimation(bool isLoading);
  void changeLoadingText(std::string_view text);

 private:
  Ref<Layer> guiLayer_;
  Ref<Layer> popupLayer_;
  Ref<Layer> topLayer_;
  Ref<CoverLayer> loadingCover_;
};

}  // namespace cardhall
