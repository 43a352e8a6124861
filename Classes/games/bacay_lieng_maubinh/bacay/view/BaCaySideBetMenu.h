// The buttons over a seat with which the player offers its occupant a side bet, or accepts one.
#pragma once

#include <array>

#include "engine/base/Signal.h"
#include "engine/widgets/Menu.h"
#include "games/bacay_lieng_maubinh/bacay/BaCayTable.h"

namespace cardhall {

class BaCayBtn;
class Label;

// Its origin goes on the seat's.
class BaCaySideBetMenu : public Menu {
 public:
  // `position` is the seat's place on screen.
  BaCaySideBetMenu(Size seatSize, int position);

  void setBetExtraValue(const std::vector<Gold>& levels);
  void setBetExtraStatus(BaCaySideBet bet);
  const BaCaySideBet& getBet() const { return bet_; }
  // Nothing without a level that the room has.
  std::optional<Gold> getStake() const;
  const Ref<BaCayBtn>& getLevelButton(int level) const { return levelButtons_.at(level); }

  // An agreed bet stays on show through all three.
  void showBetExtraView();
  void hideBetExtraView();
  void changeSttNotAccept();
  // No bet, and nothing shown.
  void refreshBetExtra();

  Signal<int /*level*/> offered;
  Signal<> accepted;

 private:
  void addAcceptButton(int position);
  void updateBetExtra();
  void updateLevelButton(int level);
  void onBetExtraClicked(int level);
  void accept();
  // An offer or an acceptance of this seat's is out: the buttons send nothing more until the server answers it or the
  // game moves on, each of which sets a new status.
  bool isAwaitingAnswer() const { return bet_.status == BaCaySideBet::Status::Offered || hasAccepted_; }

  Size seatSize_;
  bool hasCardsOnLeft_;
  BaCaySideBet bet_;
  bool hasAccepted_ = false;
  std::vector<Gold> levels_;
  std::array<Ref<BaCayBtn>, kBaCaySideBetLevelCount> levelButtons_;
  Ref<Button> acceptButton_;
  Ref<Label> acceptAmount_;
};

}  // namespace cardhall
