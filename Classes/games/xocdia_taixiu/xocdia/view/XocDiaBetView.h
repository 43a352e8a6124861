// The row of chips from which the player picks the one to bet, and the button that takes the bets back.
#pragma once

#include "com/security/network/Gold.h"
#include "engine/widgets/Button.h"

namespace cardhall {

class Label;

class XocDiaChipBtn : public Button {
 public:
  static Ref<XocDiaChipBtn> create(int index, Callback onTap) { return make<XocDiaChipBtn>(index, std::move(onTap)); }
  XocDiaChipBtn(int index, Callback onTap);

  Gold getBetValue() const { return value_; }
  void setBetValue(Gold value);
  // The selected chip stands above the others; its label stays in line.
  void setSelected(bool isSelected);

 private:
  Gold value_ = 0;
  Ref<Label> label_;
};

// It is hidden until show().
class XocDiaBetView : public Node {
 public:
  static constexpr int kChipCount = 5;
  static constexpr int kNoChip = -1;

  static Ref<XocDiaBetView> create() { return make<XocDiaBetView>(); }
  XocDiaBetView();

  static bool isChip(int index) { return index >= 0 && index < kChipCount; }

  void setReBetBtnListener(Callback onReBet) { reBetButton_->setCallback(std::move(onReBet)); }
  // While a re-bet is out, the button waits for it.
  void holdReBet(bool isHeld);
  void setBetsValue(const std::vector<Gold>& values);
  // 0 for what is not a chip.
  Gold getBetValue(int index) const { return isChip(index) ? chips_[index]->getBetValue() : 0; }
  // The foot of a chip, in the world.
  Vec2 getChipPosition(int index) const { return convertToWorldSpace(chips_.at(index)->getPosition()); }

  void doSelectChip(int index);
  int getCurChipSelected() const { return selected_; }

  // A table with a dealer has no use for the highest chip. One of those on show is selected afterwards.
  void show(bool hasDealer);
  void hide();

 private:
  void offer(int chipCount);

  Ref<Button> reBetButton_;
  std::vector<Ref<XocDiaChipBtn>> chips_;
  int selected_ = kNoChip;
};

}  // namespace cardhall
