// The three dice in the middle of the Tai Xiu board: they tumble, come to rest on their faces and show their sum.
#pragma once

#include <array>

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace cardhall {

// Where one face of one die lies on the plate.
struct str_Dices {
  Vec2 position;
  float rotation = 0;
};

class TX_Dices : public Node {
 public:
  static constexpr int kDiceShown = 3;
  static constexpr int kFaces = 6;
  // By die, then by face value less one.
  static const std::array<std::array<str_Dices, kFaces>, kDiceShown> dicePos;

  static Ref<TX_Dices> create() { return make<TX_Dices>(); }
  TX_Dices();

  void setCallBack(Callback onEnd) { onEnd_ = std::move(onEnd); }
  // The dice tumble first when `isAnimated`; either way the end step follows.
  void showResult(const std::vector<int>& dice, bool isAnimated);
  // The faces and the sum go.
  void hide();
  void showResult1();

 private:
  Ref<Sprite> roll_;
  std::vector<int> dice_;
  Callback onEnd_;
  Ref<Node> sumPlate_;
  Ref<Label> sumLabel_;
};

}  // namespace cardhall
