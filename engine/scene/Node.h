// An element of the scene graph: it has a place, children, running actions and timers, and may take touches.
#pragma once

#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/input/Touch.h"

namespace cardhall {

class Activity;
class Renderer;

// Where and how a node is drawn, once its ancestors have had their say.
struct DrawState {
  Transform toWorld;
  Color color;
  int opacity = kOpaque;
};

inline constexpr int kNoTag = -1;

// A node is always owned through a Ref, and builds its children in its constructor. Any callback may add, remove or
// destroy any node, action, timer or touch handler; the node whose callback is running lives until it returns.
class Node : public Object {
 public:
  static Ref<Node> create() { return make<Node>(); }
  Node();
  ~Node() override;

  // How many nodes exist, for finding leaks.
  static int getLiveCount();

  // The position is that of the anchor point, in the parent's space.
  Vec2 getPosition() const { return position_; }
  void setPosition(Vec2 position) { position_ = position; }
  void setPositionX(float x) { position_.x = x; }
  void setPositionY(float y) { position_.y = y; }

  // A fraction of the content size: the point that is positioned, and about which the node scales and turns.
  Vec2 getAnchorPoint() const { return anchorPoint_; }
  void setAnchorPoint(Vec2 anchorPoint) { anchorPoint_ = anchorPoint; }
  // When ignored, the position is that of the lower left corner; the node still scales and turns about its anchor.
  void setAnchorIgnored(bool isIgnored) { isAnchorIgnored_ = isIgnored; }

  // Puts that point of the node, whether or not it ignored its anchor so far, at `position`.
  void place(Vec2 anchorPoint, Vec2 position);

  Size getContentSize() const { return contentSize_; }
  virtual void setContentSize(Size size) { contentSize_ = size; }
  float getWidth() const { return contentSize_.width; }
  float getHeight() const { return contentSize_.height; }
  // The middle of the content, in the node's own space.
  Vec2 getCenter() const { return contentSize_.center(); }

  float getScale() const { return scale_.x; }
  Vec2 getScaleXY() const { return scale_; }
  void setScale(float scale) { scale_ = {scale, scale}; }
  void setScaleXY(Vec2 scale) { scale_ = scale; }
  void setScaleX(float scale) { scale_.x = scale; }
  void setScaleY(float scale) { scale_.y = scale; }

  // Degrees, clockwise.
  float getRotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }

  // Degrees out of the screen's plane, as when a card is turned over: x about the horizontal axis, y the vertical.
  Vec2 getTurn() const { return turn_; }
  void setTurn(Vec2 degrees) { turn_ = degrees; }

  Transform getTransformToParent() const;
  Transform getTransformToWorld() const;
  Vec2 convertToWorldSpace(Vec2 point) const { return getTransformToWorld().apply(point); }
  Vec2 convertToNodeSpace(Vec2 worldPoint) const { return getTransformToWorld().inverse().apply(worldPoint); }
  // The upright rectangle around the content, in the parent's space and in the world's.
  Rect getBoundingBox() const { return getTransformToParent().apply(Rect{{}, contentSize_}); }
  Rect getWorldBox() const { return getTransformToWorld().apply(Rect{{}, contentSize_}); }
  bool containsWorldPoint(Vec2 point) const { return Rect{{}, contentSize_}.contains(convertToNodeSpace(point)); }

  bool isVisible() const { return isVisible_; }
  void setVisible(bool isVisible) { isVisible_ = isVisible; }
  // Visible, and so is every ancestor.
  bool isShown() const;

  Color getColor() const { return color_; }
  void setColor(Color color) { color_ = color; }
  int getOpacity() const { return opacity_; }
  void setOpacity(int opacity);
  // Colour and opacity are the node's own unless it is told to pass them on to its children.
  void setCascading(bool isCascading) { isCascading_ = isCascading; }

  // Children are drawn by rising z, those below 0 behind their parent, and equals in order of arrival. A child that has
  // a parent already leaves it without clean-up. Without a z or a tag the child keeps its own. Answers the child.
  template <class T>
  Ref<T> addChild(Ref<T> child) {
    adopt(child);
    return child;
  }
  template <class T>
  Ref<T> addChild(Ref<T> child, int z) {
    child->setZOrder(z);
    return addChild(std::move(child));
  }
  template <class T>
  Ref<T> addChild(Ref<T> child, int z, int tag) {
    child->setTag(tag);
    return addChild(std::move(child), z);
  }
  // Adds a child with that point of it, or else its present anchor point, at `position`.
  template <class T>
  Ref<T> addAt(Ref<T> child, Vec2 anchorPoint, Vec2 position, int z = 0) {
    child->place(anchorPoint, position);
    return addChild(std::move(child), z);
  }
  template <class T>
  Ref<T> addAt(Ref<T> child, Vec2 position) {
    child->setPosition(position);
    return addChild(std::move(child));
  }

  // Removing cleans up: the actions and timers of the node and of everything below it end.
  void removeFromParent();
  void removeChildByTag(int tag);
  void removeAllChildren();
  // Leaves the parent but keeps its actions and timers, which go on once it is in a running scene again.
  void detachFromParent();
  void cleanup();

  Node* getParent() const { return parent_; }
  // In drawing order. Copy it before a loop that adds or removes children.
  const std::vector<Ref<Node>>& getChildren() const { return children_; }
  // Null when there is no such child, or it is not a T.
  template <class T = Node>
  Ref<T> getChildByTag(int tag) const {
    return std::dynamic_pointer_cast<T>(findChild(tag));
  }
  // The first child that is a T.
  template <class T>
  Ref<T> getChildOfType() const {
    for (const auto& child : children_) {
      if (auto found = std::dynamic_pointer_cast<T>(child)) return found;
    }
    return nullptr;
  }

  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  int getZOrder() const { return zOrder_; }
  // The node also becomes the latest arrival among its equals.
  void setZOrder(int z);

  // True while the node is in the running scene. Actions, timers and touches wait while it is not.
  bool isRunning() const { return isRunning_; }

  void runAction(ActionPtr action, int tag = kNoTag);
  // Stops every action with that tag.
  void stopActionByTag(int tag);
  void stopAllActions();
  bool hasAction(int tag) const;
  bool hasActions() const;

  // Calls back every `interval` seconds (0: every frame). A timer replaces the node's earlier one of the same name.
  void schedule(std::string_view name, float interval, std::function<void(float elapsed)> callback);
  void schedule(std::string_view name, float interval, float firstDelay, std::function<void(float elapsed)> callback);
  void scheduleOnce(std::string_view name, float delay, Callback callback);
  void unschedule(std::string_view name);
  void unscheduleAll();
  bool isScheduled(std::string_view name) const;

  // Nodes are offered a touch by rising priority, the latest to join first among equals, whether or not they are
  // visible. Those that claim it hear the rest of it, and one that swallows hides it from the nodes behind.
  void setTouchEnabled(bool isEnabled);
  bool isTouchEnabled() const { return isTouchEnabled_; }
  virtual void setTouchPriority(int priority);
  int getTouchPriority() const { return touchPriority_; }
  void setSwallowsTouches(bool swallows) { swallowsTouches_ = swallows; }
  bool swallowsTouches() const { return swallowsTouches_; }
  // Makes this a cover: while its touch is enabled, no touch and no wheel gets past that priority.
  void blockTouches(int priority);

  // True claims the touch.
  virtual bool touchBegan(const Touch&) { return isCover_; }
  virtual void touchMoved(const Touch&) {}
  virtual void touchEnded(const Touch&) {}
  // Comes in place of touchEnded when the system takes the touch away, or the node stops taking touches.
  virtual void touchCancelled(const Touch&) {}
  // Positive notches are away from the user. True keeps the turn from the nodes behind.
  virtual bool wheelScrolled(Vec2 /*location*/, float /*notches*/) { return isCover_; }

  // The back key goes to one node: the last that joined.
  void setBackKeyEnabled(bool isEnabled);
  virtual void keyBackClicked() {}

  // Draws the node and everything below it.
  void render(Renderer& renderer, const DrawState& parent = {});

 protected:
  // Call-ins; overriders need not call them. A parent hears of entering before its children, and of leaving after them.
  // A node added to a scene that is already on stage hears both onEnter and onEnterTransitionDidFinish at once.
  virtual void onEnter() {}
  virtual void onEnterTransitionDidFinish() {}
  virtual void onExitTransitionDidStart() {}
  virtual void onExit() {}

  // Draws the node's own content. Nothing may change here: frames are not always drawn.
  virtual void draw(Renderer&, const DrawState&) {}
  // Draws the children behind, the content and the children in front; clipping nodes wrap it.
  virtual void drawTree(Renderer& renderer, const DrawState& state);

 private:
  friend class Director;

  void adopt(const Ref<Node>& child);
  void insertInOrder(Ref<Node> child);
  Ref<Node> takeChild(const Node& child);
  Ref<Node> findChild(int tag) const;
  Activity& activity();

  void enter();
  void finishEntering();
  void startExiting();
  void exit();
  void forEachChild(void (Node::*step)());
  void updateInputRegistration();

  Vec2 position_;
  Vec2 anchorPoint_;
  Size contentSize_;
  Vec2 scale_{1, 1};
  Vec2 turn_;
  float rotation_ = 0;
  Color color_;
  std::uint8_t opacity_ = kOpaque;
  int zOrder_ = 0;
  int tag_ = kNoTag;
  int touchPriority_ = 0;

  bool isAnchorIgnored_ = false;
  bool isVisible_ = true;
  bool isCascading_ = false;
  bool isRunning_ = false;
  bool hasFinishedEntering_ = false;
  bool isTouchEnabled_ = false;
  bool swallowsTouches_ = true;
  bool isCover_ = false;
  bool isBackKeyEnabled_ = false;

  Node* parent_ = nullptr;
  std::vector<Ref<Node>> children_;
  std::unique_ptr<Activity> activity_;
};

}  // namespace cardhall
