// Where the player peeks at the hand ("nan bai"): three large cards to slide apart, and the button that shows them.
#pragma once

#include "engine/render/ColorLayer.h"
#include "games/table/CardSprite.h"

namespace cardhall {

// Hidden at first. While it shows, the table below takes no touches.
class BaCayShowCardLayer : public ColorLayer {
 public:
  explicit BaCayShowCardLayer(Callback onReveal);

  // The cards come up from the player's seat.
  void show(const std::vector<MaybeCard>& cards);
  void hide();

 private:
  void addCard(MaybeCard card, int index);

  Ref<Node> hand_;
};

}  // namespace cardhall
