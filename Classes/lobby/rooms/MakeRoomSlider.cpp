/*
 * Maps a list of bet levels onto a slider whose values are indexes into that list, so the nearest
 * stop picks the amount directly. Each change of value rewrites the tag, which is a child of the
 * thumb and moves with it.
 */
#include "lobby/rooms/MakeRoomSlider.h"

#include "ui/Kit.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kTrack = "contentUI/contentTL/makeroom/progressbar_center.png";
constexpr std::string_view kLeftCap = "contentUI/contentTL/makeroom/progressbar_left.png";
constexpr std::string_view kRightCap = "contentUI/contentTL/makeroom/progressbar_right.png";
constexpr std::string_view kThumb = "contentUI/contentTL/makeroom/taophong_slide.png";
constexpr std::string_view kTag = "contentUI/contentTL/makeroom/taophong_coin.png";
constexpr std::string_view kDot = "contentUI/contentTL/makeroom/taophong_dot.png";
}  // namespace art

}  // namespace

MakeRoomSlider::MakeRoomSlider(std::vector<Gold> levels)
    : Slider({.track = art::kTrack, .progress = art::kTrack, .thumb = art::kThumb}), levels_(std::move(levels)) {
  addAt(Sprite::create(art::kLeftCap), anchor::kRight, {0, getCenter().y});
  addAt(Sprite::create(art::kRightCap), anchor::kLeft, {getWidth() - 1, getCenter().y});
  const auto tag = getThumb()->addAt(Sprite::create(art::kTag), anchor::kBottom, getThumb()->getCenter() + Vec2{0, 30});
  amount_ = tag->addAt(LabelUtil::createLabelUtil("", 48), {tag->getCenter().x, 60});

  // An empty list would make size() - 1 wrap round to a huge number. A single level gives 0; the
  // range is then widened to 0 to 1 and touch is turned off, so the value stays at 0.
  const auto last = static_cast<float>(levels_.size() - 1);
  setRange(0, std::max(last, 1.F));
  // The dots are placed by the slider's maximum, so the range has to be set first.
  initBetPoint();
  setSnapping(true);
  setTouchEnabled(last > 0);
  // Connected before the starting value is set, so that the change reaches the label.
  valueChanged.connect(this, &MakeRoomSlider::showAmount);
  setValue(last);
}

void MakeRoomSlider::initBetPoint() {
  for (int stop = 0; stop <= static_cast<int>(getMaximum()); ++stop) {
    addAt(Sprite::create(art::kDot), anchor::kLeft, locationForValue(static_cast<float>(stop)), kThumbZ - 1);
  }
}

void MakeRoomSlider::showAmount() { amount_->setString(StringUtil::formatMoneyNumber(getAmount())); }

}  // namespace cardhall
