// The base of modal popups: it dims the screen, keeps touches from it, and holds a panel in the middle.
//
//   RankView::RankView() : Popup({.outsideTouch = OutsideTouch::ClosesOnRelease}) {
//     const auto panel = setPanel(Sprite::create(art::kBackground));
//     addPanelMenu()->addAt(ButtonUtil::createButtonWithImage(art::kClose, guarded(this, &Popup::close)), {780, 520});
//   }
#pragma once

#include "ui/Stacking.h"
#include "ui/dialogs/OnTopObjectUtil.h"

namespace cardhall {

class Menu;

// What a touch outside the panel does.
enum class OutsideTouch { Ignored, ClosesOnRelease, ClosesSilentlyOnPress };

struct PopupStyle {
  int touchPriority = priority::kPopup;
  // The opacity of the black behind the panel.
  int dimming = 125;
  OutsideTouch outsideTouch = OutsideTouch::Ignored;
};

// It takes no touches while it is hidden.
class Popup : public OnTopObjectUtil {
 public:
  explicit Popup(const PopupStyle& style = {});

  // Pops the panel in, with its sound.
  virtual void show();
  // Leaves its parent, with the sound of a window closing.
  virtual void close();

  const Ref<Node>& getPanel() const { return panel_; }

  bool touchBegan(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;
  bool wheelScrolled(Vec2, float) override { return isShown(); }

 protected:
  // Adds the panel at the window's centre, and answers it.
  template <class T>
  Ref<T> setPanel(Ref<T> panel) {
    panel_ = addAt(panel, anchor::kCenter, getCenter());
    return panel;
  }
  // A menu in the panel whose buttons come just before the popup's own cover.
  Ref<Menu> addPanelMenu(int z = 0);

  // Called as the style says; override it to hide instead of closing.
  virtual void onTouchOutside();

 private:
  bool isOutsidePanel(const Touch& touch) const;

  OutsideTouch outsideTouch_;
  Ref<Node> panel_;
};

}  // namespace cardhall
