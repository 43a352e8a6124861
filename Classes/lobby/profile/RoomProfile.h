// The player header of the lobby screens: avatar, name, gold and a shop button.
#pragma once

#include "engine/scene/Layer.h"

namespace cardhall {

class Button;
class Label;
class Menu;
class NumberLabelUtil;
struct AsyncData;

// Positioned by the lower left corner of the avatar. It is blank until the first reload, and reloads by itself whenever
// RoomProfileManager announces a change.
class RoomProfile : public Layer {
 public:
  static Ref<RoomProfile> create() { return make<RoomProfile>(); }
  RoomProfile();

  void reloadProfile();
  void hideChargeBtn();
  // Its buttons take one less.
  void setTouchPriority(int priority) override;

  // Opens the shop, or says that it is closed.
  static void shopOnClick();

 private:
  void addShopButton(Vec2 position);
  void showBuiltInAvatar();
  void loadFacebookAvatar(const std::string& url);
  void addAvatar(const AsyncData& download);
  void replaceAvatar(Ref<Node> avatar);
  static void profileOnClick();

  Ref<Menu> menu_;
  Ref<Button> frame_;
  Ref<Node> avatar_;
  Ref<Label> name_;
  Ref<NumberLabelUtil> gold_;
  Ref<Button> shopButton_;
};

}  // namespace cardhall
