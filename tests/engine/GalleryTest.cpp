// One picture of the engine's widgets, cards and text, for a person to look at.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/assets/Image.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/NinePatch.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TableView.h"
#include "tests/support/Driver.h"

namespace cardhall {
namespace {

constexpr std::string_view kBold = "ctzip/fz.TTF";
constexpr std::string_view kPlain = "ctzip/f3.ttf";
constexpr Color kGold{250, 210, 110};

// The layer is its own table's data source, so the table asks it for the row count, sizes and
// cells, and the rows need no separate object that would have to be kept alive.
class Gallery : public ColorLayer, public TableViewDataSource {
 public:
  Gallery() : ColorLayer({18, 84, 52}) {
    addAt(Label::create("Sảnh bài Việt", kBold, 56), {640, 670})->setColor(kGold);
    addControls(*addPanel({30, 30}, {400, 590}));
    addCards();
    // Wraps at a width of 420. After the forced line break come capitals with stacked marks, which
    // need the most room above and below the line.
    addAt(Label::create("Tiến lên miền Nam, Sâm lốc, Ba cây, Liêng, Mậu binh, Xóc đĩa, Tài xỉu, Phỏm và Chắn. "
                        "Chúc quý khách những ván bài vui vẻ!\nẤ Ầ Ẩ Ẫ Ậ Ễ Ỗ Ợ Ữ Ỵ Đ",
                        kPlain, 28, {420, 0}),
          {660, 160});
    // Passing the half-built object on works because this is the constructor's last step and calls
    // to the table methods already reach this class's overrides.
    addPanel({890, 30}, {360, 590})->addAt(TableView::create(*this, {320, 550}), {20, 20});
  }

  Size cellSizeForTable(const TableView&) override { return {320, 70}; }
  int numberOfCellsInTableView(const TableView&) override { return 100; }
  // Builds a new cell on each call and does not reuse an old one. The labels count from 1: index 0
  // reads "Bàn số 1" and "5K", index 99 reads "Bàn số 100" and "500K".
  Ref<TableViewCell> tableCellAtIndex(TableView&, int index) override {
    auto cell = TableViewCell::create();
    // The picture is 62 high in a 70 high row, so starting at 4 leaves an equal gap above and
    // below.
    cell->addAt(NinePatch::create("gallery/field.png", {320, 62}), anchor::kBottomLeft, {0, 4});
    cell->addAt(Label::create(fmt::format("Bàn số {}", index + 1), kPlain, 28), anchor::kLeft, {20, 35});
    cell->addAt(Label::create(fmt::format("{}K", 5 * index + 5), kBold, 28), anchor::kRight, {300, 35})
        ->setColor(kGold);
    return cell;
  }

 private:
  // Returns the panel so that the caller can fill it; positions inside are then relative to its
  // lower left corner.
  Ref<Node> addPanel(Vec2 corner, Size size) {
    return addAt(NinePatch::create("gallery/panel.png", size), anchor::kBottomLeft, corner);
  }

  static void addControls(Node& panel) {
    const auto menu = panel.addChild(Menu::create());
    for (const auto& [picture, x] : {std::pair{"gallery/button.png", 140}, {"gallery/close.png", 330}}) {
      menu->addAt(Button::create(Sprite::create(picture), nullptr), {x, 525});
    }
    // The test picks the second and third of these boxes by index, so adding or moving one changes
    // which of them it fills.
    for (const int y : {435, 360, 285}) {
      const auto box = panel.addAt(EditBox::create({340, 60}, "gallery/field.png"), {200, y});
      box->setFont(kPlain, 28);
      box->setPlaceholder("Tên đăng nhập");
    }
    const SliderPictures slider{"gallery/slider_track.png", "gallery/slider_fill.png", "gallery/slider_thumb.png"};
    panel.addAt(Slider::create(slider), {200, 205});
    panel.addAt(ProgressTimer::create("gallery/ring.png"), {200, 95})->setPercentage(70);
  }

  void addCards() {
    float angle = -25;
    for (const auto* card :
         {"card_back", "Cards_spade_10", "Cards_club_J", "Cards_diamon_Q", "Cards_heart_K", "Cards_heart_A"}) {
      // Places the cards in a fan, on an arc of radius 360 around (660, 100). The sign is turned
      // because setRotation counts clockwise. Each card moves along the arc by only 0.8 of its
      // tilt: the first leans 25 degrees but is moved by 20, which packs the cards closer than
      // their angles alone would.
      const Vec2 position = Vec2{660, 100} + Vec2{0, 360}.rotated(-radians(angle * 0.8F));
      addAt(Sprite::create(fmt::format("contentUI/common/card/{}.png", card)), position)->setRotation(angle);
      angle += 10;
    }
  }
};

// Brings the widgets into varied states, saves the picture, then checks that restoring the engine
// gives exactly the same one.
TEST(GalleryTest, ShowsEveryWidgetAndComesBackAfterALostContext) {
  test::Driver driver;
  driver.show(make<Gallery>());
  const auto boxes = driver.findAll<EditBox>();
  // Set before the text goes in, so the saved picture shows how a password box draws its content.
  boxes[1]->setInputMode(InputMode::Password);
  driver.fill(boxes[1], "mật khẩu");
  driver.tap(driver.find<Slider>());
  // Both points lie inside the table, and the 100 between them is more than one row, so the list
  // is drawn scrolled.
  driver.drag({1050, 200}, {1050, 300});
  // The text is wider than its box, which shows how the box handles the overflow.
  driver.fill(boxes[2], "Một câu dài hơn ô nhập liệu này");
  driver.saveScreen("gallery");

  // Drawn after all input, so the comparison covers the changed widgets and not just their first
  // state.
  const Image before = driver.drawScreen();
  Engine::getInstance().restore();
  // Compared inside EXPECT_TRUE, so a failure does not print the pictures' contents.
  EXPECT_TRUE(driver.drawScreen() == before);
}

}  // namespace
}  // namespace cardhall
