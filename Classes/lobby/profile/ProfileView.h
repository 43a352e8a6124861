// The popup card of a player: avatar, name, id and gold.
#pragma once

#include <string>

#include "com/security/network/Gold.h"
#include "ui/dialogs/Popup.h"

namespace cardhall {

class Button;
class EditBox;
class Label;
struct AsyncData;
struct st_PlayerFull;

// The card is for reading only: it has a name editor and an avatar button, but no screen offers them.
class ProfileView : public Popup {
 public:
  // What a tap on a seat does: shows that player's card over the scene.
  static void open(const st_PlayerFull& player);

  static Ref<ProfileView> create() { return make<ProfileView>(); }
  ProfileView();

  // Only the player's own id is revealed.
  void setData(std::string_view name, int avatarId, const std::string& avatarUrl, Gold gold, int userId, int winCount,
               int loseCount);
  // Fills the card with the player's own data.
  void reloadProfile();
  void setEnableEdit(bool isEnabled);

  void show() override { show(true); }
  void show(bool animate) { showProfile(animate, true); }
  void showProfile(bool animate, bool reload);
  // Refuses while the name that was typed is too short or too long.
  void close() override;
  void keyBackClicked() override { close(); }

  void editNameClick();
  void editAvatarClick();

 private:
  void addTextColumn();
  void addHiddenRecord(Vec2 position);
  void addEditControls(Menu& menu);
  void showAvatar(int avatarId, const std::string& url);
  void onAvatarLoaded(const AsyncData& download);
  void replaceAvatar(Ref<Node> avatar, float scale);
  void showOwnName(std::string_view name);
  void editBoxEditingDidBegin();
  void editBoxEditingDidEnd();
  void sendChanges() const;

  std::string nameAtOpening_;
  int avatarAtOpening_;
  bool isNameValid_ = true;

  Ref<Node> frame_;
  Ref<Node> avatar_;
  Ref<Label> name_;
  Ref<Label> id_;
  Ref<Label> gold_;
  Ref<Label> winCount_;
  Ref<Label> loseCount_;
  Ref<EditBox> nameBox_;
  Ref<Button> closeButton_;
  Ref<Button> editIcon_;
  Ref<Button> avatarButton_;
};

}  // namespace cardhall
