// A side's bet field on the Tai Xiu board. Tapped while bets are open, it opens an entry pad at the foot of the board:
// eight quick chips or a number pad, with OK, cancel and a button that swaps the two.
#pragma once

#include <array>
#include <optional>

#include "com/security/network/Gold.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"

namespace cardhall {

class TX_EditBox;

class TX_EditBoxDelegate {
 public:
  virtual ~TX_EditBoxDelegate() = default;
  virtual void editBoxEditingDidBegin(TX_EditBox&) {}
  virtual void editBoxEditingDidEnd(TX_EditBox&) {}
};

class TX_KeyBoard : public Node {
 public:
  static constexpr std::array<Gold, 8> kChipValues = {1'000,   5'000,   10'000,    50'000,
                                                      100'000, 500'000, 1'000'000, 10'000'000};
  // What can be typed. The chips stop only at the player's gold and at what a bet can carry.
  static constexpr Gold kMostTyped = 1'000'000'000;

  static Ref<TX_KeyBoard> create(TX_EditBox& box) { return make<TX_KeyBoard>(box); }
  explicit TX_KeyBoard(TX_EditBox& box);

  // Starts from 0, with the number pad or the chips.
  void setKeyBoardNumber(bool isNumberPad);
  void setTouchPriority(int priority) override;

  void onBetItemSelected(int chip);
  void onNumberItemClicked(int key);

 private:
  // Shows the amount, unless it is more than the player has.
  void offer(Gold amount);

  Ref<Menu> chipMenu_;
  Ref<Menu> numberMenu_;
  Gold amount_ = 0;
  TX_EditBox& box_;
};

class TX_EditBox : public Node {
 public:
  static constexpr Size kFrameSize{260, 60};

  static Ref<TX_EditBox> create(TX_EditBoxDelegate& delegate) { return make<TX_EditBox>(delegate); }
  explicit TX_EditBox(TX_EditBoxDelegate& delegate);

  void setPlaceholder(std::string_view text) { placeholder_->setString(text); }
  void updateValue(Gold amount);
  Gold getAmount() const { return amount_; }
  bool isOpen() const { return keyboard_->isVisible(); }

  // Where the pad's foot lies, in the parent's space; the screen's origin until it is set. The pad and its buttons
  // keep the parent's scale.
  void setPadOrigin(Vec2 inParent) { padOrigin_ = inParent; }
  // Opens the pad, while bets are open.
  void show();
  void hide();
  void setTouchPriority(int priority) override;

  void onQuickChoiceBtnClicked();
  void onNumberBtnClicked();
  void onOkBtnClicked();
  void onCancelBtnClicked();

 private:
  Ref<Sprite> frame_;
  Ref<TX_KeyBoard> keyboard_;
  Ref<Label> amountLabel_;
  Ref<Label> placeholder_;
  Ref<Menu> menu_;
  Ref<Button> quickButton_;
  Ref<Button> numberButton_;
  Ref<Button> okButton_;
  Ref<Button> cancelButton_;
  Gold amount_ = 0;
  std::optional<Vec2> padOrigin_;
  TX_EditBoxDelegate& delegate_;
};

}  // namespace cardhall
