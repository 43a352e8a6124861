/*
 * Gathers a table's name, bet level and mode and sends them to the server as one request when the
 * OK button is tapped. The label name_ keeps the name; nameBox_ holds text just while it is
 * edited, and two handlers carry the name between them. The slider works on a shortened copy of
 * the channel's levels, and what goes out is the index of the chosen level, not its amount.
 * makeRoomClick checks name and gold, sends, closes the dialog and starts the wait for an answer.
 */
#include "lobby/rooms/MakeRoom.h"

#include <fmt/core.h>

#include "com/security/network/SocketEV.h"
#include "core/model/UserVO.h"
#include "engine/base/Random.h"
#include "engine/widgets/EditBox.h"
#include "lobby/LobbyRequests.h"
#include "lobby/profile/RoomProfile.h"
#include "lobby/rooms/MakeRoomSlider.h"
#include "lobby/rooms/ModeMenu.h"
#include "lobby/rooms/RoomRules.h"
#include "ui/Kit.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kPanel = "contentUI/contentTL/makeroom/bg_taophong.png";
constexpr std::string_view kTitle = "contentUI/common/dialog/txt_create_room.png";
constexpr std::string_view kShop = "contentUI/contentTL/makeroom/taophong_buttoncuahang.png";
constexpr std::string_view kClose = "contentUI/common/profile/icon_close.png";
constexpr std::string_view kTraditional = "contentUI/contentTLMN/game/icon_truyen_thong.png";
constexpr std::string_view kWinnerTakesAll = "contentUI/contentTLMN/game/icon_nhat_an.png";
constexpr std::string_view kCardCount = "contentUI/contentTLMN/game/icon_dem_la.png";
}  // namespace art

constexpr int kControlPriority = priority::kPopup - 1;
constexpr int kSuggestionCount = 9;
constexpr int kMinNameBytes = 2;
constexpr int kMaxNameBytes = 50;

// These numbers go out in the create request as they are. The rows of the table list read 1 and 2
// the other way round, so the two sets must not be merged.
constexpr int kTraditionalMode = 0;
constexpr int kCardCountMode = 1;
constexpr int kWinnerTakesAllMode = 2;

std::string suggestName() {
  const SocketEV& socket = SocketEV::getInstance();
  const std::string_view game = socket.isTLMN() ? "1_" : socket.isBinh() ? "mb_" : "";
  return ConfigLoader::CFS(fmt::format("c_m2003_{}{}", game, randomBelow(kSuggestionCount)));
}

bool canAfford(Gold bet) { return UserVO::gold >= multiplyGold(bet, room_browser::kStakesToSitDown); }

// The levels before the first one that is unset or too dear. The lowest is on offer in any case.
std::vector<Gold> offeredLevels(const std::vector<Gold>& bets) {
  // With 1600 gold, the levels 100, 500, 2000 and 0 give 100 and 500, since 2000 would take 6000.
  // Cutting off only the tail keeps each stop of the slider a valid index into the channel's own
  // list.
  const auto end = std::ranges::find_if(bets, [](Gold bet) { return bet == 0 || !canAfford(bet); });
  if (end != bets.begin()) return {bets.begin(), end};
  // Even an empty list yields one entry, a 0, because the slider must have a level.
  return {bets.empty() ? 0 : bets.front()};
}

}  // namespace

MakeRoom::MakeRoom(const std::vector<Gold>& bets)
    : Popup({.outsideTouch = OutsideTouch::ClosesOnRelease}), hasBets_(!bets.empty()) {
  setVisible(false);
  // The add methods below reach the panel through getPanel(), so it has to be set before they run.
  const auto panel = setPanel(Sprite::create(art::kPanel));
  panel->addAt(Sprite::create(art::kTitle), anchor::kTop, {panel->getCenter().x, panel->getHeight() - 30});
  addNameField();
  addButtons();
  slider_ = panel->addAt(MakeRoomSlider::create(offeredLevels(bets)), anchor::kBottom,
                         {panel->getCenter().x, panel->getHeight() / 3 - 10});
  slider_->setTouchPriority(kControlPriority);
  if (SocketEV::getInstance().isTLMN()) addModeMenu();
}

void MakeRoom::addNameField() {
  Node& panel = *getPanel();
  const Vec2 position{panel.getCenter().x, panel.getHeight() - 146};
  name_ = panel.addAt(LabelUtil::createLabelUtil("", 46, color::kWhite, font::kMedium), position);
  nameBox_ = panel.addAt(EditBox::create({panel.getWidth() - 120, 65}), position);
  nameBox_->setFont(font::kMedium, 46);
  nameBox_->setTouchPriority(kControlPriority);
  nameBox_->editingBegan.connect(this, &MakeRoom::editBoxEditingDidBegin);
  nameBox_->editingEnded.connect(this, &MakeRoom::editBoxReturn);
  // showName fits the label to the width of nameBox_, so the box must exist by now.
  showName(suggestName());
}

void MakeRoom::addButtons() {
  const Size panel = getPanel()->getContentSize();
  const auto menu = addPanelMenu();
  menu->addAt(ButtonUtil::createOkButton(color::kGrey, guarded(this, &MakeRoom::makeRoomClick)), anchor::kBottom,
              {panel.width / 2, 50});
  menu->addAt(ButtonUtil::createButtonWithImage(art::kShop, color::kGrey, RoomProfile::shopOnClick),
              anchor::kBottomRight, {panel.width - 40, 55})
      ->setVisible(ConfigLoader::getInstance().enable_payment());
  menu->addAt(ButtonUtil::createButtonWithImage(art::kClose, guarded(this, &Popup::close)), {0.62, 0.62},
              panel.at(anchor::kTopRight));
}

void MakeRoom::addModeMenu() {
  modes_ = getPanel()->addAt(ModeMenu::create(kControlPriority), {75, 85});
  modes_->addItem(ModeItem::create(art::kCardCount, kCardCountMode, ConfigLoader::CFS("c_m3020")));
  modes_->addItem(ModeItem::create(art::kTraditional, kTraditionalMode, ConfigLoader::CFS("c_m3019")));
  modes_->addItem(ModeItem::create(art::kWinnerTakesAll, kWinnerTakesAllMode, ConfigLoader::CFS("c_m3018")));
  // Without this first choice the menu's value would still be -1 when the request is sent.
  modes_->itemTouched(kCardCountMode);
}

void MakeRoom::showName(std::string_view name) {
  name_->setString(name);
  name_->setVisible(true);
  shrinkToWidth(*name_, nameBox_->getWidth());
}

void MakeRoom::editBoxEditingDidBegin() {
  name_->setVisible(false);
  nameBox_->setText(name_->getString());
}

void MakeRoom::editBoxReturn() {
  // Read before the box is emptied. Text left in the box would be drawn at the same place as the
  // label's.
  showName(nameBox_->getText());
  nameBox_->setText("");
}

void MakeRoom::makeRoomClick() {
  const std::string& name = name_->getString();
  // The size is in bytes, so an accented letter in UTF-8 counts as two or more.
  if (std::ssize(name) < kMinNameBytes || std::ssize(name) > kMaxNameBytes) {
    return MessageTipUtil::showMessage(ConfigLoader::CFS("c_m123", kMinNameBytes, kMaxNameBytes));
  }
  SoundManager::playButtonClick();
  // The lowest level is on offer even to a player who is too poor for it, so the gold is checked
  // again here. An empty list appears as an amount of 0, which passes canAfford; hasBets_ catches
  // that case.
  if (!hasBets_ || !canAfford(slider_->getAmount())) return showMessage("c_m1007");

  sendToServer(encode<CmdSendCreateRoom>(name, slider_->getNearestStop(), modes_ ? modes_->getValue() : 0));
  close();
  // A table made is one the player sits at.
  WaitingScreen::startWaitingFor(room_browser::kAnswerTime, LobbyCommand::CreateTable, TableCommand::JoinRoomSuccess);
}

}  // namespace cardhall
