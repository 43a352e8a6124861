// The shop: a table of rates of money to chips, and a tile for each offer (SMS packs, telecom cards, store tiers).
#pragma once

#include "com/security/network/Gold.h"
#include "core/model/ShopVO.h"
#include "engine/widgets/TableView.h"
#include "shop/FramedPopup.h"

namespace cardhall {

class EditBox;

// What the rate table shows of the game configuration's "Shop_VI".
struct st_Shop_TitleItem {
  int money = 0;
  Gold chips = 0;
};

class ShopView : public FramedPopup, TableViewDataSource {
 public:
  // The local offers (ShopVI), which the player header and the create-table panel open.
  static Ref<ShopView> create();
  // The store's price tiers (ShopEN), which no screen offers.
  static Ref<ShopView> createStoreTiers();

  // Into the running scene's popup layer, shown.
  static void open();

  // Appends the rows of the game configuration; the panel does it once, when it is built.
  void reloadData();

  // The variants differ in these.
  struct Variant {
    int catalogue = ShopVO::kLocalShop;
    Vec2 (*tilePosition)(int index, Size frame) = nullptr;
    bool isTableFirst = false;
    bool opensOffers = true;
  };
  explicit ShopView(const Variant& variant);

 private:
  Size cellSizeForTable(const TableView&) override;
  int numberOfCellsInTableView(const TableView&) override { return static_cast<int>(rates_.size()); }
  Ref<TableViewCell> tableCellAtIndex(TableView& table, int index) override;

  void addTiles(const Variant& variant);
  void addRateTable();
  void itemOnClick(int index);

  std::vector<st_Shop_TitleItem> rates_;
  std::vector<st_ShopItem> offers_;
  Ref<TableView> rateTable_;
};

// The shop's small dialog for a telecom card of a fixed vendor.
class ShopCard : public FramedPopup {
 public:
  static Ref<ShopCard> create() { return make<ShopCard>(); }
  ShopCard();

  using FramedPopup::show;
  void show(int cardType);

 private:
  void submitOnClick();

  Ref<EditBox> pin_;
  Ref<EditBox> serial_;
  int cardType_ = 0;
};

}  // namespace cardhall
