/*
 * Draws one table as a row: number, name, stake, a bar of taken seats and, for one of the games, a
 * mode picture. The constructor builds the fixed parts once, and setData fills them each time the
 * row is given a table, so one row can serve many tables in turn.
 */
#include "lobby/rooms/RoomListItem.h"

#include <fmt/core.h>

#include "com/security/network/SocketEV.h"
#include "core/model/RoomVO.h"
#include "lobby/rooms/LabelLayer.h"
#include "ui/Kit.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kBackground = "contentUI/contentTL/room/room_bg.png";
constexpr std::string_view kShine = "contentUI/contentTL/room/room_sang.png";
constexpr std::string_view kTrack = "contentUI/contentTL/room/room_progress_bg.png";
constexpr std::string_view kPartialFill = "contentUI/contentTL/room/room_progress1.png";
constexpr std::string_view kFullFill = "contentUI/contentTL/room/room_progress2.png";
constexpr std::string_view kTraditional = "contentUI/contentTLMN/game/mod_truyenthong.png";
constexpr std::string_view kWinnerTakesAll = "contentUI/contentTLMN/game/mod_nhatan.png";
constexpr std::string_view kCardCount = "contentUI/contentTLMN/game/mod_demla.png";
}  // namespace art

constexpr int kFillWidth = 240;
constexpr int kFillHeight = 44;
constexpr int kMaxNameBytes = 40;

Ref<NinePatch> createBar(std::string_view picture, Size size, int cap) {
  auto bar = NinePatch::create(picture, size);
  bar->setCapInsets({{cap, cap}, {2, 2}});
  return bar;
}

// The table list numbers the Tien Len modes differently from the tables themselves.
std::string_view modePicture(int mode) {
  // Any mode other than 1 and 2 gets the traditional picture.
  return mode == 1 ? art::kWinnerTakesAll : mode == 2 ? art::kCardCount : art::kTraditional;
}

}  // namespace

ProgressBarMini::ProgressBarMini() {
  const auto track = addAt(createBar(art::kTrack, {239, 41}, 19), anchor::kBottomLeft, {1, 1});
  setContentSize(track->getContentSize());
  partialFill_ = addAt(createBar(art::kPartialFill, {}, 21), anchor::kBottomLeft, {});
  fullFill_ = addAt(createBar(art::kFullFill, {kFillWidth, kFillHeight}, 21), anchor::kBottomLeft, {});
  label_ = addAt(LabelUtil::createLabelUtil("", 22), track->getBoundingBox().center());
  // Hides both fills and blanks the label, which must all exist by now.
  setData(0, 0);
}

void ProgressBarMini::setData(int current, int maximum) {
  const bool hasSeats = maximum > 0;
  // At most one of the two fills is visible. A count above the maximum still shows as full.
  fullFill_->setVisible(hasSeats && current >= maximum);
  partialFill_->setVisible(current > 0 && current < maximum);
  // Each seat gets a whole number of units: 3 of 4 seats give 3 * 60 = 180, and 3 of 7 give 3 * 34
  // = 102. The fill is visible only if the maximum is above 0, so the division cannot be by zero.
  if (partialFill_->isVisible()) partialFill_->setContentSize({current * (kFillWidth / maximum), kFillHeight});
  label_->setString(hasSeats ? fmt::format("{}/{}", current, maximum) : "");
}

RoomListItem::RoomListItem(Size size) {
  // One unit taller than the cell, so that neighbouring rows overlap instead of leaving a seam.
  setContentSize(size + Size{0, 1});
  // Takes the columns from the same function as the header, which keeps the two in line. It reads
  // the row's size, so the size must be set before the first call.
  const auto inColumn = [this](TableColumn column) { return Vec2{middleOfColumn(column, getWidth()), getCenter().y}; };

  background_ = addAt(Sprite::create(art::kBackground), anchor::kBottomLeft, {});
  background_->setScaleX(getWidth() / background_->getWidth());
  // This blending adds the picture times the background to the background, so it can brighten the
  // row but not darken it.
  addAt(Sprite::create(art::kShine), anchor::kTop, getContentSize().at(anchor::kTop))
      ->setBlendFunc({BlendFactor::DestinationColor, BlendFactor::One});

  number_ = addAt(LabelUtil::createLabelUtil("", 32), inColumn(TableColumn::Number));
  name_ = addAt(LabelUtil::createLabelUtil("", 28), inColumn(TableColumn::Name));
  stake_ = addAt(LabelUtil::createLabelUtil("", 28), inColumn(TableColumn::Stake));
  seats_ = addAt(make<ProgressBarMini>(), anchor::kCenter, inColumn(TableColumn::Players));

  modeIcon_ = addChild(Sprite::create(art::kTraditional));
  // Measured from the bar's position, so the bar has to be placed first. A bar 239 wide and an
  // icon 40 wide put the icon 159 to the right of it.
  modeIcon_->setPosition(seats_->getPosition() + Vec2{seats_->getWidth() - 2 * modeIcon_->getWidth(), 0});
  modeIcon_->setVisible(SocketEV::getInstance().isTLMN());
}

void RoomListItem::setData(const st_Table& table) {
  tableId_ = table.id;
  // Players see the id plus one, while tableId_ keeps the id that the join request needs. The sum
  // is done in 64 bits so that the largest int cannot overflow.
  number_->setString(std::to_string(std::int64_t{table.id} + 1));
  name_->setString(StringUtil::cutString(table.name, kMaxNameBytes));
  stake_->setString(StringUtil::formatNumber(table.stake));
  modeIcon_->setPicture(modePicture(table.mode));
  seats_->setData(table.playerCount, table.seatCount);
  // A reused row may still be grey from a touch on its former table.
  unHighLight();
}

void RoomListItem::highLight() { background_->setColor(color::kGrey); }

void RoomListItem::unHighLight() { background_->setColor(color::kWhite); }

}  // namespace cardhall
