/*
 * Runs the side bet with one opponent: a row of level buttons makes an offer, and an accept button
 * answers an invitation. The status in bet_ decides what is shown. Each change goes through
 * setBetExtraStatus, which redraws the buttons, while showBetExtraView and hideBetExtraView open
 * and close the row. Clicks update the menu first and then emit offered or accepted for the owner
 * to send.
 */
#include "games/bacay_lieng_maubinh/bacay/view/BaCaySideBetMenu.h"

#include "games/bacay_lieng_maubinh/bacay/view/BaCayBtn.h"
#include "ui/Kit.h"

namespace cardhall {
namespace {

namespace art {
constexpr auto kAccept = "contentUI/contentBaCay/button_ok.png";
constexpr auto kOfferPlate = "contentUI/contentBaCay/bg_danhbiennhanh.png";
}  // namespace art

using Status = BaCaySideBet::Status;

constexpr int kTouchPriority = -10000;
constexpr float kBelowTableInfo = 32;

void offer(Button& button, bool isOffered) {
  button.setVisible(isOffered);
  button.setEnabled(isOffered);
}

}  // namespace

BaCaySideBetMenu::BaCaySideBetMenu(Size seatSize, int position)
    : Menu(kTouchPriority), seatSize_(seatSize), hasCardsOnLeft_(position > 2) {
  for (int level = 0; level < kBaCaySideBetLevelCount; ++level) {
    levelButtons_[level] = addChild(BaCayBtn::create(guarded(this, [this, level] { onBetExtraClicked(level); })));
  }
  addAcceptButton(position);
  // Needs the level and accept buttons in place, as it redraws them all.
  refreshBetExtra();
}

void BaCaySideBetMenu::addAcceptButton(int position) {
  acceptButton_ = ButtonUtil::createButtonWithImage(art::kAccept, guarded(this, &BaCaySideBetMenu::accept));
  ButtonUtil::greyWhenDisabled(*acceptButton_, art::kAccept);
  const Size size = acceptButton_->getContentSize();
  acceptButton_->setTouchArea(size * 2);

  // The two seats at the top have no room above them. The left one has the table's number and bet in the corner beside
  // it, and the bet ruler opens beside the right one, so that its offer goes below it.
  const Vec2 corner = position == 2   ? Vec2{-5 - 2 * size.width, seatSize_.height - 2 * size.height - kBelowTableInfo}
                      : position == 3 ? Vec2{seatSize_.width / 2 + 50 - size.width, 10 - 2 * size.height}
                                      : Vec2{seatSize_.width / 2 + 50 - size.width, seatSize_.height + 10};
  addAt(acceptButton_, anchor::kBottomLeft, corner);

  const auto plate = acceptButton_->addAt(Sprite::create(art::kOfferPlate), anchor::kRight, size.at(anchor::kLeft), -1);
  acceptAmount_ = plate->addAt(LabelUtil::createLabelUtil("100K", 24), plate->getCenter() + Vec2{4, 0});
  acceptButton_->addAt(LabelUtil::createLabelUtil(ConfigLoader::CFS("t_m28"), 24), anchor::kBottomRight,
                       {size.width / 2 + 12, size.height + 5});
}

void BaCaySideBetMenu::setBetExtraValue(const std::vector<Gold>& levels) {
  levels_ = levels;
  // Goes only as far as the shorter list, so missing levels leave their buttons unchanged and
  // surplus ones get no button.
  for (std::size_t level = 0; level < std::min(levels.size(), levelButtons_.size()); ++level) {
    levelButtons_[level]->setBet(levels[level]);
  }
}

void BaCaySideBetMenu::setBetExtraStatus(BaCaySideBet bet) {
  bet_ = bet;
  // An acceptance belongs to one invitation, so any new status starts unanswered.
  hasAccepted_ = false;
  updateBetExtra();
}

std::optional<Gold> BaCaySideBetMenu::getStake() const {
  // Empty when no level is set or the level lies past the known ones: level 2 with two levels
  // gives nothing, and the old amount stays on the label.
  return bet_.level && *bet_.level < std::ssize(levels_) ? std::optional(levels_[*bet_.level]) : std::nullopt;
}

void BaCaySideBetMenu::updateBetExtra() {
  for (int level = 0; level < kBaCaySideBetLevelCount; ++level) updateLevelButton(level);
  if (const auto stake = getStake()) acceptAmount_->setString(StringUtil::formatMoneyNumber(*stake, 3));
  offer(*acceptButton_, bet_.status == Status::Invited);
  // After accepting, the button stays visible but disabled until the status changes.
  acceptButton_->setEnabled(acceptButton_->isVisible() && !hasAccepted_);
}

void BaCaySideBetMenu::updateLevelButton(int level) {
  BaCayBtn& button = *levelButtons_[level];
  // An empty level equals no index, so without one no button counts as chosen.
  const bool isChosen = level == bet_.level;
  button.setPosition({level * seatSize_.width, seatSize_.height / 2 + 30});
  switch (bet_.status) {
    case Status::None:
    case Status::Offered:
      button.setEnabled(!isAwaitingAnswer());
      return button.setStatus(isChosen && bet_.status == Status::Offered ? BaCayBtn::Status::Chosen
                                                                         : BaCayBtn::Status::Plain);
    // Hides all levels; showBetExtraView then brings back the invited one, which is why it redraws
    // first.
    case Status::Invited: offer(button, false); return button.setStatus(BaCayBtn::Status::Blank);
    case Status::Agreed: {
      // The stake rests on the edge of the seat away from its cards, whichever level it is.
      const float overhang = button.getWidth() - 50;
      // A button 90 wide gives an overhang of 40, so it stands at x -40, or 40 past the seat's
      // width when the cards are on the left.
      button.setPosition({hasCardsOnLeft_ ? seatSize_.width + overhang : -overhang, button.getHeight()});
      button.setVisible(isChosen);
      button.setEnabled(false);
      return button.setStatus(BaCayBtn::Status::Settled);
    }
    case Status::Lapsed: return;
  }
}

void BaCaySideBetMenu::showBetExtraView() {
  updateBetExtra();
  if (bet_.status == Status::Agreed) return;
  for (int level = 0; level < kBaCaySideBetLevelCount; ++level) {
    BaCayBtn& button = *levelButtons_[level];
    // The invited level's button is blank, and stands for the accept button beside it.
    button.setVisible(bet_.status == Status::Invited ? level == bet_.level && !hasAccepted_
                                                     : bet_.status != Status::Lapsed);
    button.setEnabled(button.isVisible() && !isAwaitingAnswer());
  }
}

void BaCaySideBetMenu::hideBetExtraView() {
  // An agreed stake stays in view for the rest of the game. The accept button is not touched
  // either, so an invitation can be answered while the row is closed.
  if (bet_.status == Status::Agreed) return;
  for (const auto& button : levelButtons_) offer(*button, false);
}

void BaCaySideBetMenu::changeSttNotAccept() {
  if (bet_.status == Status::Agreed) return;
  // Dropping the invited status also removes the accept button; the level is kept.
  setBetExtraStatus({Status::Lapsed, bet_.level});
  hideBetExtraView();
}

void BaCaySideBetMenu::refreshBetExtra() {
  // The status is cleared first, because hideBetExtraView would leave an agreed stake standing.
  setBetExtraStatus({});
  hideBetExtraView();
}

void BaCaySideBetMenu::onBetExtraClicked(int level) {
  // While invited, a click on the level means accepting, not a counter-offer.
  if (bet_.status == Status::Invited) return accept();
  setBetExtraStatus({Status::Offered, level});
  offered.emit(level);
}

void BaCaySideBetMenu::accept() {
  // Two buttons lead here, so the flag makes sure each invitation is accepted only once.
  if (bet_.status != Status::Invited || hasAccepted_) return;
  hasAccepted_ = true;
  updateBetExtra();
  accepted.emit();
}

}  // namespace cardhall
