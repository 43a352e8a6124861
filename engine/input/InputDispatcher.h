// Hands the host's touches, wheel turns and back key to the running nodes that asked for them.
#pragma once

#include <vector>

#include "engine/base/Signal.h"
#include "engine/input/Touch.h"

namespace cardhall {

class Node;

class InputDispatcher {
 public:
  static InputDispatcher& getInstance() { return immortal<InputDispatcher>(); }

  // From the host, in design units. `id` tells the fingers apart.
  void touchBegan(int id, Vec2 location);
  void touchMoved(int id, Vec2 location);
  void touchEnded(int id, Vec2 location);
  void cancelTouches();
  void wheelScrolled(Vec2 location, float notches);
  void backKeyPressed();

  // Announces a touch before any node is offered it, whoever claims it in the end.
  Signal<const Touch&> touchBeginning;

  // No input is delivered while suspended.
  void setSuspended(bool isSuspended) { isSuspended_ = isSuspended; }

 private:
  friend class Node;

  struct ActiveTouch {
    Touch touch;
    std::vector<Handle<Node>> claimants;
  };

  void setTakesTouches(Node& node, bool takesTouches);
  void setTakesBackKey(Node& node, bool takesBackKey);
  void reorder(Node& node);

  ActiveTouch* findTouch(int id);
  bool isListed(const Node* node) const;
  // Calls `visit` for each handler in order until it answers true.
  void offer(const std::function<bool(Node&)>& visit);
  void finishTouch(int id, void (Node::*notice)(const Touch&));

  // Running nodes only, and a node stops running before it can be destroyed.
  std::vector<Node*> touchHandlers_;
  std::vector<Node*> backKeyHandlers_;
  std::vector<ActiveTouch> touches_;
  bool isSuspended_ = false;
};

}  // namespace cardhall
