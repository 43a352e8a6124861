// The two nodes that are as large as the window: a layer of a screen, and the scene that the director shows.
#pragma once

#include "engine/scene/Node.h"

namespace cardhall {

// The window's size in design units.
Size winSize();

// Positioned by its lower left corner until place() or setAnchorIgnored(false) says otherwise.
class Layer : public Node {
 public:
  static Ref<Layer> create() { return make<Layer>(); }
  Layer();
};

class Scene : public Layer {
 public:
  static Ref<Scene> create() { return make<Scene>(); }
};

}  // namespace cardhall
