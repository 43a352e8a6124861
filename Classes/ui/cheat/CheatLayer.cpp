/*
 * Lays out the money panel as two rows of buttons, gains above losses, with one column for each
 * amount. A tap sends the money request through CheatEngine and then asks the lobby for the score.
 * CheatGui supplies the button that opens the panel and puts the panel in the middle of the
 * window.
 */
#include "ui/cheat/CheatLayer.h"

#include <array>

#include "com/security/network/CPacket.h"
#include "com/security/network/SocketEV.h"
#include "core/text/StringUtil.h"
#include "engine/render/Sprite.h"
#include "ui/Stacking.h"
#include "ui/cheat/CheatEngine.h"
#include "ui/widgets/ButtonUtil.h"
#include "ui/widgets/LabelUtil.h"

namespace cardhall {
namespace {

namespace art {
constexpr auto kArrow = "contentUI/contentTL/play/play_icon_muiten.png";
constexpr auto kClose = "contentUI/common/profile/icon_close.png";
constexpr auto kGainDigits = "contentUI/contentTL/play/countdown/";
constexpr auto kLossDigits = "contentUI/common/countdownnum/number/lose_";
}  // namespace art

constexpr int kPanelOpacity = 180;
constexpr int kPanelZ = 100;
constexpr int kPressedArrowOpacity = 100;
constexpr std::array<Gold, 6> kAmounts{5'000, 10'000, 50'000, 1'000'000, 5'000'000, 10'000'000};

using CmdSendUpdateMoney = Request<LobbyCommand::UpdateUserScore>;

// Columns share digit pictures, so each button has its amount written below it.
Ref<Button> createMoneyButton(int column, Gold amount) {
  // The digit stops at 3: the first column shows 1, the second 2, and those from 50'000 on show 3.
  // The sign of the amount chooses the set of pictures.
  const std::string picture =
      (amount > 0 ? art::kGainDigits : art::kLossDigits) + std::to_string(std::min(column + 1, 3)) + ".png";
  auto button = ButtonUtil::createButtonWithImage(picture, color::kGrey, [amount] {
    CheatEngine::cheatMoney(amount);
    // Sent second, because a score asked for before the money request could not include the
    // change.
    sendToServer(CmdSendUpdateMoney());
  });
  // The sign is written separately, so the number is formatted without its own.
  const std::string caption = (amount > 0 ? "+" : "-") + StringUtil::formatMoneyNumber(std::abs(amount));
  button->addAt(LabelUtil::createLabelUtil(caption, 18), anchor::kTop, {button->getWidth() / 2, 0});
  return button;
}

}  // namespace

// With 100 taken off each side length, the centred panel leaves a margin of 50 all round.
CheatLayer::CheatLayer() : ColorLayer(color::kBlack, kPanelOpacity, winSize() - Size{100, 100}) {
  const auto menu = addMenu(*this, priority::kTableButton);
  menu->addAt(ButtonUtil::createButtonWithImage(art::kClose, color::kGrey, guarded(this, &Node::removeFromParent)),
              getContentSize().at(anchor::kTopRight));

  for (int column = 0; column < std::ssize(kAmounts); ++column) {
    const auto gain = createMoneyButton(column, kAmounts[column]);
    const Size size = gain->getContentSize();
    // The added gap grows by 10 up to the third column and then stays at 30. Buttons 80 wide start
    // at 10, 100, 190, 270, 350 and 430.
    const float x = size.width * column + 10.F * std::min(column + 1, 3);
    menu->addAt(gain, anchor::kBottomLeft, {x, getHeight() - size.height - 10});
    // This leaves 50 between the rows, room for the captions that hang below the upper buttons.
    menu->addAt(createMoneyButton(column, -kAmounts[column]), anchor::kBottomLeft,
                {x, getHeight() - 2 * size.height - 60});
  }
}

Ref<Button> CheatGui::createCheatButton() {
  auto button = ButtonUtil::createFadingButton(art::kArrow, kPressedArrowOpacity, showCheatLayer);
  ButtonUtil::greyWhenDisabled(*button, art::kArrow);
  return button;
}

void CheatGui::showCheatLayer() {
  const auto panel = CheatLayer::createCheat();
  panel->place(anchor::kCenter, winSize().center());
  addToScene(panel, kPanelZ);
}

}  // namespace cardhall
