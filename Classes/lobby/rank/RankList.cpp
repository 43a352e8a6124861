/*
 * Feeds a table view from a vector of players and draws each row as place, name and gold.
 * setPlayers() replaces the vector and reloads the table, which then asks tableCellAtIndex() for
 * its rows. Cells are reused, so RankItem builds its labels once and setData() fills them again
 * for another player.
 */
#include "lobby/rank/RankList.h"

#include <fmt/core.h>

#include "ui/Kit.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kSeparator = "contentUI/common/rank/line.png";
constexpr std::string_view kCoin = "contentUI/common/rank/coin.png";
}  // namespace art

constexpr int kTouchPriority = -9031;
constexpr Color kGoldColor{255, 228, 1};
constexpr int kHonouredPlaces = 4;
constexpr int kNameLimit = 13;
constexpr float kTwoLineHeight = 80;

// The gold stands below the name or, in a row too low for two lines, beside it.
class RankItem : public TableViewCell {
 public:
  explicit RankItem(Size size) {
    setContentSize(size);
    // The quick-join lobby's rows of 87 get two lines, those of 60 in RankView get one.
    const bool hasTwoLines = size.height >= kTwoLineHeight;
    const auto separator = addAt(Sprite::create(art::kSeparator), anchor::kBottom, {size.width / 2, -5});
    separator->setScaleX(size.width / separator->getWidth());

    const float middle = hasTwoLines ? 40 : size.height / 2 - 5;
    place_ = addAt(LabelUtil::createLabelUtil("1", 30, color::kWhite, font::kMedium), {40, middle});
    // Measured while the label still reads "1", so the names start at the same x whatever place is
    // written later.
    const float left = 40 + place_->getWidth() + 22;
    name_ = addAt(LabelUtil::createLabelUtil("", 30, color::kWhite, font::kMedium), anchor::kLeft,
                  {left, hasTwoLines ? middle + 21 : middle});

    const auto coin = addAt(Sprite::create(art::kCoin), anchor::kLeft,
                            hasTwoLines ? Vec2{left, 24} : Vec2{size.width * 0.58F, middle});
    coin->setScale(0.8F);
    gold_ = addAt(LabelUtil::createLabelUtil("", 29, kGoldColor, font::kMedium), anchor::kLeft,
                  coin->getPosition() + Vec2{coin->getWidth(), 0});
  }

  void setData(int index, const st_Rank& player) {
    const bool isHonoured = index < kHonouredPlaces;
    // Font and colour are set in both cases, because a reused cell may still carry the look of an
    // honoured place. Indexes 0 to 3 are honoured and read "1." to "4.".
    place_->setFontName(isHonoured ? font::kBold : font::kMedium);
    place_->setColor(isHonoured ? kGoldColor : color::kWhite);
    place_->setString(fmt::format("{}.", index + 1));
    name_->setString(StringUtil::utf8substr(player.name, kNameLimit));
    gold_->setString(StringUtil::formatNumber(player.gold));
    // Comes after the new texts, which it has to fit. A label starting at 100 in a row of 300 may
    // take 200.
    for (const auto& label : {name_, gold_}) shrinkToWidth(*label, getWidth() - label->getPosition().x);
  }

 private:
  Ref<Label> place_;
  Ref<Label> name_;
  Ref<Label> gold_;
};

}  // namespace

RankList::RankList(Size size, float rowHeight)
    : rowSize_(size.width, rowHeight), table_(addChild(TableView::create(*this, size))) {
  table_->setTouchPriority(kTouchPriority);
}

void RankList::setPlayers(std::vector<st_Rank> players) {
  players_ = std::move(players);
  table_->reloadData();
}

Ref<TableViewCell> RankList::tableCellAtIndex(TableView& table, int index) {
  auto item = table.dequeueCell<RankItem>();
  if (!item) item = make<RankItem>(rowSize_);
  item->setData(index, players_[index]);
  return item;
}

}  // namespace cardhall
