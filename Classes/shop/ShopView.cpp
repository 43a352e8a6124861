/*
 * Shows a catalogue of offers as tiles beside a table of exchange rates, and opens a card form for
 * telecom offers. A Variant chooses the catalogue, the tile layout, the order of building and
 * whether taps do anything. Each tile carries its index into offers_, which itemOnClick uses to
 * pick the payment route: SMS goes to ModelLocator, and a telecom card opens ShopCard on top. The
 * form checks the two codes and passes them to payment::submitCard with the card type it was shown
 * with.
 */
#include "shop/ShopView.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/host/ModelLocator.h"
#include "engine/widgets/EditBox.h"
#include "shop/PayCardRequest.h"
#include "ui/Kit.h"
#include "ui/shell/SceneCommon.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kFrame = "contentUI/common/shop/vi/shop_vi_bg.png";
constexpr std::string_view kLight = "contentUI/common/shop/vi/light.png";
constexpr std::string_view kRatesTitle = "contentUI/common/shop/vi/m_1234.png";
constexpr std::string_view kTile = "contentUI/common/shop/vi/shop_vi_khung_chip.png";
constexpr std::string_view kStrip = "contentUI/common/shop/vi/squa_12.png";
constexpr std::string_view kHot = "contentUI/common/shop/vi/shop_vi_icon_hot.png";
constexpr std::string_view kMobile = "contentUI/common/shop/vi/shop_vi_icon_mobile.png";
constexpr std::string_view kCardMark = "contentUI/common/shop/vi/s_1.png";
constexpr std::string_view kMoney = "contentUI/common/shop/vi/shop_vi_icon_money.png";
constexpr std::string_view kCardFrame = "contentUI/common/shop/bg_nap.png";
constexpr std::string_view kPlate = "contentUI/common/shop/khung_nhap.png";
constexpr std::string_view kSubmit = "contentUI/common/shop/tt_12.png";
}  // namespace art

constexpr int kShopPriority = -9000;
constexpr int kShopMenuPriority = -9023;
// The card form lies over the shop, so all its priorities are lower than the shop's. Within it the
// submit button is asked first, then the boxes, the close button and the form itself.
constexpr int kCardPriority = -12000;
constexpr int kCardClosePriority = -12031;
constexpr int kCardBoxPriority = -12032;
constexpr int kCardSubmitPriority = -12033;
constexpr float kRowHeight = 60;

// Two tiles above three, moved to the right of the frame. With a width of 1200 the upper ones
// stand at x 685 and 935 and the lower ones at 550, 800 and 1050. An index past the fifth falls to
// one common place at the lower edge.
Vec2 localTilePosition(int index, Size frame) {
  const auto [w, h] = frame;
  switch (index) {
    case 0: return {w / 3 + 285, h / 2 - 10};
    case 1: return {2 * w / 3 + 135, h / 2 - 10};
    case 2: return {w / 4 + 250, 60};
    case 3: return {w / 2 + 200, 60};
    case 4: return {3 * w / 4 + 150, 60};
    default: return {200, 0};
  }
}

// Three columns and two rows, filled from the upper left. With a width of 1200 the columns are at
// 285, 600 and 915, so index 4 is the middle of the lower row, at (600, 60).
Vec2 storeTilePosition(int index, Size frame) {
  const auto [w, h] = frame;
  const float column[] = {w / 4 - 15, w / 2, 3 * w / 4 + 15};
  // Has to come before the lookup, since a negative index would give a negative remainder and read
  // outside the array.
  if (index < 0 || index > 5) return {};
  return {column[index % 3], index < 3 ? h / 2 - 10 : 60};
}

// The card type of a shop tile's vendor.
int cardTypeOf(std::string_view vendor) {
  // The names must match exactly, in lower case. Any other vendor gives 0, which is passed on as
  // the card type like the rest.
  if (vendor == "mobilefone") return 3;
  if (vendor == "vinaphone") return 2;
  if (vendor == "viettel") return 1;
  return 0;
}

Ref<Node> addImage(Node& parent, std::string_view picture, Vec2 anchorPoint, Vec2 position) {
  return parent.addAt(Sprite::create(picture), anchorPoint, position);
}

// One offer's tile (ShopItem). Pressed, it is drawn grey.
Ref<Node> createShopItem(const st_ShopItem& offer, bool isHighlighted) {
  auto tile = Sprite::create(art::kTile);
  const auto [w, h] = tile->getContentSize();
  // Collects the tile and the pictures on it, so that the pressed state can tint them one by one
  // at the end. A picture added without `add` would keep its colours when pressed.
  std::vector<Ref<Node>> parts{tile};
  const auto add = [&parts](Ref<Node> part) {
    parts.push_back(part);
    return part;
  };
  // The chip amount is part of the file name: an offer of 100 chips loads shop_vi_chip_100k.png,
  // and the amount's picture is named in the same way.
  add(addImage(*tile, fmt::format("contentUI/common/shop/vi/shop_vi_chip_{}k.png", offer.chips), anchor::kCenter,
               {w / 2, h / 2}));
  const auto strip = add(addImage(*tile, art::kStrip, anchor::kCenter, {w / 2, 15}));
  const auto amount = add(Sprite::create(fmt::format("contentUI/common/shop/vi/shop_vi_tex_{}k.png", offer.chips)));
  tile->addAt(amount, anchor::kLeft, {w / 2 - 20, h - amount->getHeight() / 4});
  const float stripMiddle = strip->getHeight() / 2;
  if (offer.isHot) {
    // The mark hangs on the tile. For a store offer it is placed by the strip's height, near the
    // bottom; for the others it sits 10 above the tile's middle.
    const Vec2 at = offer.kind == st_ShopItem::Kind::Store ? Vec2{10, strip->getHeight() - 10} : Vec2{10, h / 2 + 10};
    add(addImage(*tile, art::kHot, anchor::kCenter, at));
  }
  switch (offer.kind) {
    case st_ShopItem::Kind::Sms: {
      const auto icon = add(addImage(*strip, art::kMobile, anchor::kBottomLeft, {10, 20}));
      add(addImage(*strip, fmt::format("contentUI/common/shop/vi/sms_{}k.png", offer.price), anchor::kLeft,
                   {icon->getPosition().x + icon->getWidth() + 10, stripMiddle}));
      break;
    }
    case st_ShopItem::Kind::TelecomCard: {
      amount->setVisible(false);
      const auto mark = add(addImage(*strip, art::kCardMark, anchor::kLeft, {-15, stripMiddle + 15}));
      // A small shift for each operator's picture, counted from the right edge of the card mark
      // and from the strip's middle.
      const Vec2 shift = offer.label == "viettel" ? Vec2{18, 2} : offer.label == "vinaphone" ? Vec2{2, 1} : Vec2{5, 3};
      add(addImage(*strip, fmt::format("contentUI/common/shop/vi/shop_vi_{}.png", offer.label), anchor::kLeft,
                   {mark->getPosition().x + mark->getWidth() + shift.x, stripMiddle + shift.y}));
      break;
    }
    case st_ShopItem::Kind::Store: {
      const auto mark = add(addImage(*strip, art::kCardMark, anchor::kBottomLeft, {-15, 20}));
      // Not drawn, but still needed: the label below takes its place from the mark's position and
      // width.
      mark->setVisible(false);
      add(addImage(*strip, fmt::format("contentUI/common/shop/vi/{}.png", offer.label), anchor::kLeft,
                   {mark->getPosition().x + mark->getWidth() + 5, stripMiddle}));
      break;
    }
  }
  if (isHighlighted) {
    for (const auto& part : parts) part->setColor(color::kGrey);
  }
  return tile;
}

class TitleItem : public TableViewCell {
 public:
  // The row reads as one line around x 50: the money ends there, the equals sign begins there, and
  // the chips follow directly after it. The texts given here are replaced by setData.
  explicit TitleItem(Size size) {
    Node::setContentSize(size);
    const float middle = size.height / 2;
    equals_ = addAt(LabelUtil::createLabelUtil(" k = ", 28), anchor::kLeft, {50, middle});
    money_ = addAt(LabelUtil::createLabelUtil("10", 28), anchor::kRight, {50, middle});
    chips_ = addAt(LabelUtil::createLabelUtil("1000k", 28), anchor::kLeft, {50 + equals_->getWidth(), middle});
    icon_ = addAt(Sprite::create(art::kMoney), anchor::kLeft, {0, middle});
    placeIcon();
  }

  void setData(const st_Shop_TitleItem& row) {
    money_->setString(std::to_string(row.money));
    chips_->setString(StringUtil::formatNumber(row.chips));
    // The icon has to be placed again for each row, since the width of the chips changes with the
    // number.
    placeIcon();
  }

 private:
  // The icon keeps 10 from the end of the chips: chips that begin at x 120 and are 90 wide put it
  // at 220.
  void placeIcon() { icon_->setPositionX(chips_->getPosition().x + chips_->getWidth() + 10); }

  Ref<Label> equals_;
  Ref<Label> money_;
  Ref<Label> chips_;
  Ref<Node> icon_;
};

}  // namespace

Ref<ShopView> ShopView::create() { return make<ShopView>(Variant{.tilePosition = localTilePosition}); }

// Shows the store catalogue in the grid of three columns. Its tiles look pressable, but their
// callbacks are taken away.
Ref<ShopView> ShopView::createStoreTiers() {
  return make<ShopView>(Variant{
      .catalogue = ShopVO::kStoreShop, .tilePosition = storeTilePosition, .isTableFirst = true, .opensOffers = false});
}

void ShopView::open() {
  const auto shop = create();
  // With a shell running the shop goes into its popup layer, else straight into the scene. It is
  // added first and shown afterwards.
  if (SceneCommon* shell = SceneCommon::getCurrent()) {
    shell->getPopupLayer().addChild(shop);
  } else {
    addToScene(shop, zorder::kBusyOverlay);
  }
  shop->show();
}

ShopView::ShopView(const Variant& variant)
    : FramedPopup({.popup = {.touchPriority = kShopPriority, .outsideTouch = OutsideTouch::ClosesOnRelease},
                   .picture = art::kFrame,
                   .menuPriority = kShopMenuPriority}) {
  const Size frame = getFrameSize();
  getPanel()->addAt(Sprite::create(art::kLight), {frame.width / 2 + 200, frame.height * 6 / 7});
  getPanel()->addAt(LabelUtil::createLabelUtil(ConfigLoader::CFS("c_m1019"), 32),
                    {frame.width / 2 + 200, frame.height - 50});
  // Children of equal z are drawn in the order they were added, so this decides whether the rates
  // lie under or over the title picture that addTiles puts on the same panel.
  if (variant.isTableFirst) addRateTable();
  addTiles(variant);
  if (!variant.isTableFirst) addRateTable();
  if (!variant.opensOffers) {
    for (const auto& child : getMenu()->getChildren()) {
      // addTiles tags its buttons with their index. Children without a tag, which it did not add,
      // keep their callbacks, and the cast to Button is made on tiles alone.
      if (child->getTag() != kNoTag) std::static_pointer_cast<Button>(child)->setCallback({});
    }
  }
}

void ShopView::addTiles(const Variant& variant) {
  const Size frame = getFrameSize();
  offers_ = ShopVO::getShopsByCode(variant.catalogue);
  for (int index = 0; index < std::ssize(offers_); ++index) {
    const st_ShopItem& offer = offers_[index];
    // The callback keeps the index and not the offer, so offers_ must hold its order for as long
    // as the tiles exist.
    auto tile = Button::create(createShopItem(offer, false), createShopItem(offer, true),
                               guarded(this, [this, index] { itemOnClick(index); }));
    getMenu()->addAt(tile, anchor::kBottom, variant.tilePosition(index, frame))->setTag(index);
  }
  const auto title = Sprite::create(art::kRatesTitle);
  getPanel()->addAt(title, anchor::kBottomLeft, {100, frame.height - title->getHeight() - 20});
}

void ShopView::addRateTable() {
  const Size frame = getFrameSize();
  rateTable_ = getPanel()->addAt(TableView::create(*this, frame - Size{100, 200}), anchor::kBottomLeft, {50, 60});
  rateTable_->setVerticalFillOrder(FillOrder::TopDown);
  // The rates are for reading, and the table covers most of the frame; if it took touches, it
  // could keep them from what lies around it.
  rateTable_->setTouchEnabled(false);
  reloadData();
}

void ShopView::reloadData() {
  const Json& shop = ConfigLoader::getInstance().getSocketConfig().shop;
  // The object cannot hold more rows than it has members, whatever its count says.
  const int count = std::clamp<int>(shop["num"].asInt(), 0, static_cast<int>(shop.members().size()));
  // The entries are keyed "1", "2" and so on, beside the count itself. With a count of 5 and just
  // the members num, 1 and 2, the loop runs to 3 and finds no object under "3".
  for (int entry = 1; entry <= count; ++entry) {
    const Json& rate = shop[std::to_string(entry)];
    // A gap in the numbering costs one row and does not end the list.
    if (!rate.isObject()) continue;
    rates_.push_back({.money = rate["money"].asInt(), .chips = rate["chip"].asInt64()});
  }
  rateTable_->reloadData();
}

// As wide as the table, which addRateTable also makes 100 narrower than the frame.
Size ShopView::cellSizeForTable(const TableView&) { return {getFrameSize().width - 100, kRowHeight}; }

Ref<TableViewCell> ShopView::tableCellAtIndex(TableView& table, int index) {
  auto cell = table.dequeueCell<TitleItem>();
  if (!cell) cell = make<TitleItem>(Size{100, 50});
  cell->setData(rates_[index]);
  return cell;
}

// An SMS offer is named to the host by its place in the catalogue. A store offer matches neither
// branch, so a tap on it just clicks.
void ShopView::itemOnClick(int index) {
  const st_ShopItem& offer = offers_[index];
  if (offer.kind == st_ShopItem::Kind::Sms) {
    ModelLocator::getInstance().callOutPaymentSMS(index);
  } else if (offer.kind == st_ShopItem::Kind::TelecomCard) {
    const auto card = ShopCard::create();
    // Added beside the shop and not inside it, one z higher, so that the form covers the shop and
    // stays a popup of its own.
    getParent()->addChild(card, getZOrder() + 1);
    card->show(cardTypeOf(offer.label));
  }
  SoundManager::playButtonClick();
}

ShopCard::ShopCard()
    : FramedPopup({.popup = {.touchPriority = kCardPriority, .outsideTouch = OutsideTouch::ClosesOnRelease},
                   .picture = art::kCardFrame,
                   .menuPriority = kCardClosePriority}) {
  const Size frame = getFrameSize();
  const auto addBox = [this, &frame](std::string_view placeholderKey, float y) {
    const auto plate = getPanel()->addAt(Sprite::create(art::kPlate), {frame.width / 2, y});
    // The box is 40 narrower than its plate, which leaves 20 free on both sides of the typed
    // digits.
    auto box = plate->addAt(EditBox::create(plate->getContentSize() - Size{40, 0}), plate->getCenter());
    box->setContentSize({plate->getWidth() - 40, 40});
    box->setTouchPriority(kCardBoxPriority);
    box->setFont(font::kRegular, 40);
    // Dark, as on the top-up's plates of the same picture.
    box->setFontColor(color::kBlack);
    box->setPlaceholderFont(font::kRegular, 40);
    box->setPlaceholder(ConfigLoader::CFS(placeholderKey));
    box->setInputMode(InputMode::Numeric);
    return box;
  };
  pin_ = addBox("c_m1017", 220);
  serial_ = addBox("c_m1018", 150);
  // A menu of its own, because the submit button has to come before the boxes, while the frame's
  // menu with the close button comes after them.
  addMenu(*getPanel(), kCardSubmitPriority)
      ->addAt(ButtonUtil::createButtonWithImage(art::kSubmit, color::kGrey, guarded(this, &ShopCard::submitOnClick)),
              anchor::kBottom, {frame.width / 2, 30});
}

// The form has to be opened through this method and not through Popup::show, or submitOnClick
// would send a card type that nobody chose.
void ShopCard::show(int cardType) {
  cardType_ = cardType;
  Popup::show();
}

void ShopCard::submitOnClick() {
  const std::string pin = pin_->getText();
  const std::string serial = serial_->getText();
  // Both codes must be filled in before anything is sent; the form stays open, so the missing one
  // can be added.
  if (pin.empty() || serial.empty()) {
    showTip("c_m19");
  } else if (payment::submitCard(cardType_, pin, serial)) {
    // Says no more than that the card was sent. When submitCard returns false it has already told
    // the player why, so no tip is added.
    showTip("c_m18");
  }
  SoundManager::playButtonClick();
}

}  // namespace cardhall
