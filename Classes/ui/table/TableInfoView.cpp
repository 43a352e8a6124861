#include "ui/table/TableInfoView.h"

#include "core/config/ConfigLoader.h"
#include "ui/Stacking.h"
#include "ui/chat/ChatButton.h"
#include "ui/widgets/ButtonUtil.h"
#include "ui/widgets/LabelUtil.h"

namespace cardhall {
namespace {

namespace art {
constexpr auto kBack = "contentUI/contentTL/room/back_icon.png";
}

constexpr int kButtonZ = 100;
constexpr int kPressedOpacity = 150;
// See-through, yet clear on the dark hall behind the bar; the shadow lifts it off the lighter patterns.
constexpr int kLineOpacity = 200;
constexpr Vec2 kLineShadow{1, -2};
constexpr int kLineShadowOpacity = 160;
constexpr Color kDimmed{160, 160, 160};

}  // namespace

TableInfoView::TableInfoView(bool hasChat)
    : backButton_(ButtonUtil::createFadingButton(art::kBack, kPressedOpacity, {})) {
  // The open chat panel dims the table, but not the way out.
  if (hasChat) chatButton_ = addChild(ChatButton::create(), kButtonZ);
  // The left middle of the button, with its top 10 below the window's. A layer 640 high and a
  // button 60 high give y 600.
  const Vec2 back{10, getHeight() - 10 - backButton_->getHeight() / 2};
  addMenu(*this, priority::kTableButton, kButtonZ)->addAt(backButton_, anchor::kLeft, back);

  const float x = back.x + backButton_->getWidth() + 5;
  // This line stands on the button's middle and the bet hangs just below it.
  tableLine_ = addLine("Ban", anchor::kBottomLeft, {x, back.y});
  betLine_ = addLine("Cuoc", anchor::kTopLeft, {x, back.y - 1});
}

Ref<Label> TableInfoView::addLine(std::string_view text, Vec2 anchorPoint, Vec2 position) {
  auto line = addAt(LabelUtil::createLabelUtil(text, 24), anchorPoint, position);
  line->setOpacity(kLineOpacity);
  line->enableShadow(kLineShadow, color::kBlack, kLineShadowOpacity);
  return line;
}

void TableInfoView::setQuitCallback(Callback onQuit) { backButton_->setCallback(std::move(onQuit)); }

void TableInfoView::setChatEnabled(bool isEnabled) {
  // Tables without chat may call this too; nothing happens.
  if (chatButton_) chatButton_->setEnabled(isEnabled);
}

void TableInfoView::showLeaveRegistered(bool isRegistered) {
  // Changes only the colour of the normal look. The button keeps its callback, so it can still be
  // tapped while grey.
  backButton_->getNormalLook()->setColor(isRegistered ? kDimmed : color::kWhite);
}

void TableInfoView::setValue(Gold bet, int tableIndex) {
  betLine_->setString(ConfigLoader::CFS("t_m71") + StringUtil::formatMoneyNumber(bet));
  // Widened before adding 1, so the highest int does not overflow. Index 0 reads as 1.
  tableLine_->setString(ConfigLoader::CFS("t_m72") + std::to_string(std::int64_t{tableIndex} + 1));
}

}  // namespace cardhall
