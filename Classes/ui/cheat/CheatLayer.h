// The developers' money panel, and the arrow button that opens it.
#pragma once

#include "engine/render/ColorLayer.h"
#include "engine/widgets/Button.h"

namespace cardhall {

// One row of buttons asks the server to add money, the other to take it away.
class CheatLayer : public ColorLayer {
 public:
  static Ref<CheatLayer> createCheat() { return make<CheatLayer>(); }
  CheatLayer();
};

namespace CheatGui {

Ref<Button> createCheatButton();
void showCheatLayer();

}  // namespace CheatGui
}  // namespace cardhall
