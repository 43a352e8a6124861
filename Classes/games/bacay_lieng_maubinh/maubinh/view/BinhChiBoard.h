// The board that names the player's three chi while they are being arranged.
#pragma once

#include "engine/render/Sprite.h"
#include "games/bacay_lieng_maubinh/maubinh/rules/MBPlayerCardLogic.h"

namespace cardhall {

class Label;

// Hidden until it has something to say.
class BinhChiBoard : public Sprite {
 public:
  static Ref<BinhChiBoard> create() { return make<BinhChiBoard>(); }
  BinhChiBoard();

  void onUpdateChiResult(const MBPlayerCardLogic& hand);

 private:
  std::array<Ref<Label>, kMBChis.size()> lines_;
};

}  // namespace cardhall
