// A window onto a larger container, which the player drags, flings, pinches or turns the wheel over.
#pragma once

#include <vector>

#include "engine/base/Signal.h"
#include "engine/scene/Layer.h"

namespace cardhall {

enum class ScrollDirection { Horizontal, Vertical, Both };

// How scrolling feels. Speeds are in units per tick, a sixtieth of a second.
struct ScrollTuning {
  // How far a touch must travel to become a drag.
  float dragThreshold = 10;
  // What is left of the speed after each tick, and the speed at which the content stops.
  float deceleration = 0.95F;
  float restSpeed = 1;
  // How far the content may go past an edge, as a fraction of the view. 0 switches the bounce off.
  float bounceAllowance = 0.2F;
};

// Its own content size is the view size, and like any layer it is positioned by its lower left corner. What scrolls is
// added to getContainer(). It claims touches inside the view without swallowing them.
class ScrollView : public Layer {
 public:
  static Ref<ScrollView> create(Size viewSize, Ref<Node> container = nullptr) {
    return make<ScrollView>(viewSize, std::move(container));
  }
  // Without a container it makes an empty one as large as the view.
  explicit ScrollView(Size viewSize, Ref<Node> container = nullptr);

  Size getViewSize() const { return getContentSize(); }
  void setViewSize(Size size) { setContentSize(size); }

  const Ref<Node>& getContainer() const { return container_; }
  Size getContainerSize() const { return container_->getContentSize(); }
  void setContainerSize(Size size) { container_->setContentSize(size); }
  // The part of the container that the view shows, in the container's space.
  Rect getVisibleArea() const;

  ScrollDirection getDirection() const { return direction_; }
  void setDirection(ScrollDirection direction) { direction_ = direction; }
  void setTuning(const ScrollTuning& tuning) { tuning_ = tuning; }

  // The offset is where the container's lower left corner lies in the view. Setting it ends any motion, and does not
  // keep it in range.
  Vec2 getContentOffset() const { return container_->getPosition(); }
  void setContentOffset(Vec2 offset);
  void animateContentOffset(Vec2 offset, float duration = kSettleDuration);
  // The offset that shows the container's right and top edges; (0, 0) shows the left and bottom ones.
  Vec2 getMinContainerOffset() const;
  // The nearest offset in range. A container smaller than the view rests in its top left corner.
  Vec2 clampOffset(Vec2 offset) const;
  // Ends the coasting, bounce or animation, leaving the content where it is.
  void stopScrolling();

  // Two fingers zoom within this range, which is 1 to 1 until set.
  void setZoomRange(float minScale, float maxScale);
  float getZoomScale() const { return container_->getScale(); }
  // Zooms about a point of the view, which stays over the same content.
  void setZoomScale(float scale, Vec2 focus);

  // True once the present touch has become a drag or a pinch.
  bool isDragging() const { return isDragging_; }

  Signal<> scrolled;
  Signal<> zoomed;

  bool touchBegan(const Touch& touch) override;
  void touchMoved(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;
  void touchCancelled(const Touch& touch) override;
  bool wheelScrolled(Vec2 location, float notches) override;

 protected:
  // Called after every change of the offset, before `scrolled` is announced.
  virtual void onScrolled() {}
  // Moves the content without disturbing a drag or a fling that is under way.
  void moveContent(Vec2 offset);
  bool isTouched() const { return !touches_.empty(); }

  void drawTree(Renderer& renderer, const DrawState& state) override;

 private:
  static constexpr float kSettleDuration = 0.15F;

  Vec2 alongDirection(Vec2 vector) const;
  Vec2 limitToBounce(Vec2 offset) const;
  Vec2 overshoot(Vec2 offset) const;
  void drag(const Touch& touch);
  void pinch(const Touch& moved, const Touch& other);
  void measureSpeed(float elapsed);
  void coast(float elapsed);
  void settle();

  Ref<Node> container_;
  ScrollDirection direction_ = ScrollDirection::Both;
  ScrollTuning tuning_;
  float minZoom_ = 1;
  float maxZoom_ = 1;

  std::vector<Touch> touches_;
  bool isDragging_ = false;
  Vec2 draggedThisFrame_;
  Vec2 speed_;
};

// False when the node is hidden, or a scroll view around it clips that point away.
bool isExposedAt(const Node& node, Vec2 worldPoint);

}  // namespace cardhall
