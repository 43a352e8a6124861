// A small popup menu: a panel of rows with an icon and a caption, which a touch anywhere else hides. No screen uses it.
#pragma once

#include "engine/render/NinePatch.h"
#include "engine/scene/Layer.h"

namespace cardhall {

// A row darkens while it is pressed, and reports to nobody.
class MenuItem : public NinePatch {
 public:
  static Ref<MenuItem> create(std::string_view picture, Size size, Ref<Node> icon, std::string_view caption) {
    return make<MenuItem>(picture, size, std::move(icon), caption);
  }
  MenuItem(std::string_view picture, Size size, Ref<Node> icon, std::string_view caption);

  bool touchBegan(const Touch& touch) override;
  void touchEnded(const Touch&) override { setPressed(false); }
  void touchCancelled(const Touch&) override { setPressed(false); }

 private:
  void setPressed(bool isPressed);

  Ref<Node> icon_;
};

// Hidden at first.
class MenuView : public Layer {
 public:
  static Ref<MenuView> create() { return make<MenuView>(); }
  MenuView();

  // Of the panel's centre, in the world's space.
  void setMenuPosition(Vec2 position) { panel_->setPosition(convertToNodeSpace(position)); }
  // Above the rows that are there.
  void addItem(const Ref<MenuItem>& row);
  void show(bool isShown);

  bool touchBegan(const Touch& touch) override;

 private:
  Ref<NinePatch> panel_;
  std::vector<Ref<MenuItem>> rows_;
};

}  // namespace cardhall
