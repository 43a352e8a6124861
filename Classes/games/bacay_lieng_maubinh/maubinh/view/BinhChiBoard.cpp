/*
 * Prints a numbered line for each chi, the bottom chi on the lowest line, as a hand is reported.
 * The first report makes the board visible, and the table view hides it again.
 */
#include "games/bacay_lieng_maubinh/maubinh/view/BinhChiBoard.h"

#include "core/config/ConfigLoader.h"
#include "ui/widgets/LabelUtil.h"

namespace cardhall {
namespace {

namespace art {
constexpr auto kBoard = "contentUI/contentBINH/v2/mb_gameboard.png";
}

constexpr auto kChiKindTextPrefix = "c_m500_";
constexpr float kScale = 1.5F;

}  // namespace

BinhChiBoard::BinhChiBoard() : Sprite(art::kBoard) {
  setScale(kScale);
  setVisible(false);
  // Set large and scaled down, the letters stay sharp on the enlarged board.
  for (auto& line : lines_) {
    line = addChild(LabelUtil::createLabelUtil("1.", 18 * kScale));
    line->setScale(1 / kScale);
  }
  const float height = lines_[0]->getHeight() / kScale;
  lines_[0]->place(anchor::kBottomLeft, {10, 3});
  lines_[1]->place(anchor::kBottomLeft, {10, height + 7});
  lines_[2]->place(anchor::kBottomLeft, {10, 2 * height + 14});
}

void BinhChiBoard::onUpdateChiResult(const MBPlayerCardLogic& hand) {
  setVisible(true);
  for (const MBChi chi : kMBChis) {
    // The enum value is both the printed number and, less one, the index of the label. Bottom is 1
    // and so fills lines_[0], while Top is 3 and fills lines_[2].
    const int number = static_cast<int>(chi);
    const std::string key = kChiKindTextPrefix + std::to_string(static_cast<int>(hand.chi(chi).GetGroupKind()));
    lines_[number - 1]->setString(std::to_string(number) + "." + ConfigLoader::CFS(key));
  }
}

}  // namespace cardhall
