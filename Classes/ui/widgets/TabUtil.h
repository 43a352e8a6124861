// A strip of tabs, each with a content layer that shows only while its tab is selected.
#pragma once

#include "engine/base/Signal.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Menu.h"

namespace cardhall {

class TabUtil {
 public:
  TabUtil(Ref<Node> normalLook, Ref<Node> activeLook);
  TabUtil(std::string_view normalPicture, std::string_view activePicture);

  const Ref<Button>& getButton() const { return button_; }
  const Ref<Layer>& getArea() const { return area_; }
  bool isSelected() const { return !button_->isEnabled(); }

  void onSelected() { setSelected(true); }
  void onUnselected() { setSelected(false); }

 private:
  void setSelected(bool isSelected);

  Ref<Button> button_;
  Ref<Layer> area_ = Layer::create();
};

class TabViewUtil : public Layer {
 public:
  static constexpr int kNoTab = -1;

  static Ref<TabViewUtil> create() { return make<TabViewUtil>(); }
  TabViewUtil();

  // The first tab added is the selected one.
  void addTab(Ref<TabUtil> tab);
  // What a tap on that tab does.
  void onTabSelect(int index);
  // Another tab has become the current one.
  Signal<int> tabSelected;

  // Where the strip begins.
  void setTabPosition(Vec2 position) { menu_->setPosition(position); }
  void setTabGap(float gap);
  int getTabPositionX(int index) const;

  const Ref<Menu>& getMenu() const { return menu_; }
  int getCurrentTab() const { return current_; }
  int getTabCount() const { return static_cast<int>(tabs_.size()); }
  const Ref<TabUtil>& getTabAt(int index) const { return tabs_.at(index); }
  int indexFromTab(const TabUtil& tab) const;

 private:
  void updateGui();

  Ref<Menu> menu_;
  std::vector<Ref<TabUtil>> tabs_;
  int current_ = kNoTab;
  float gap_ = 0;
};

}  // namespace cardhall
