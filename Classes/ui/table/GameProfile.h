// The box that stands for a player at a seat: avatar, name, chips, turn ring, and whatever the player says.
#pragma once

#include "com/security/network/st_PlayerFull.h"
#include "engine/base/Signal.h"
#include "engine/scene/Layer.h"

namespace cardhall {

struct AsyncData;
class Button;
class Label;
class NumberLabelUtil;
class ProgressTimer;
class Sprite;

// Its anchor point, at first the centre, counts for positioning.
class GameProfile : public Layer {
 public:
  static Ref<GameProfile> create() { return make<GameProfile>(); }
  GameProfile();
  ~GameProfile() override;

  // The frame of a seat with a player has been tapped.
  static Signal<const st_PlayerFull&>& profileRequested();
  // What a tap on this frame does instead.
  void setViewProfileClick(Callback callback);

  // Keeps a copy of the record, and shows its name, gold and avatar.
  void setPlayer(const st_PlayerFull& player);
  // Its gold is always the last amount given to the chip label.
  const st_PlayerFull& getPlayer() const { return player_; }

  void setChip(Gold chips, bool isAnimated);
  void addChip(Gold change, bool isAnimated) { setChip(addGold(getChip(), change), isAnimated); }
  Gold getChip() const { return player_.gold; }

  void setName(std::string_view name);
  // Takes the name's place until showName().
  void showStatus(std::string_view status);
  void showName();

  // A number that is neither kNoAvatar nor that of a built-in picture changes nothing.
  void setAvatar(int number);
  // The no-avatar picture shows until the download is there.
  void setAvatar(const std::string& url);
  // The URL, unless it is empty.
  void setAvatar(int number, const std::string& url);
  const Ref<Sprite>& getAvatar() const { return avatar_; }

  // Runs the ring down over `seconds`, from their share of `totalSeconds` or else from full. The local player is warned
  // by a sound near the end.
  void runTimer(float seconds, bool isLocalPlayer, float totalSeconds = 0);
  void endTimer();
  // For when the ring has run out.
  void addCallBackFunc(Callback onTimeUp) { onTimeUp_ = std::move(onTimeUp); }

  void setRoomOwner(bool isOwner);
  void setBgDealer(bool isDealer);
  // The look of a player who only watches.
  void fade(bool isViewer);
  // Of the avatar, the name and the chips.
  void onHide() { showDetails(false); }
  void onShow() { showDetails(true); }

  // The seat's chat anchor (IProfileChat), which GameChat reaches directly: every seat is one of these.
  // Each replaces the one before. A bubble opens towards the middle of the window.
  void showChatText(const Ref<Node>& bubble);
  void showEmoticon(const Ref<Node>& emoticon);
  // The lower left corner, in the world.
  Vec2 getPos() const { return convertToWorldSpace({}); }

 private:
  void onLoadAvatarComplete(const AsyncData& data);
  void fitAvatar();
  void setCaption(std::string_view text);
  void showDetails(bool isShown);
  void updateRing();
  void onTimerComplete();

  st_PlayerFull player_;
  bool showsName_ = true;
  bool isWarningDue_ = false;
  Callback onTimeUp_;

  Ref<Sprite> frame_;
  Ref<Button> frameButton_;
  Ref<ProgressTimer> ring_;
  Ref<Sprite> avatar_;
  Ref<Sprite> ownerIcon_;
  Ref<Label> nameLabel_;
  Ref<NumberLabelUtil> chipLabel_;
};

}  // namespace cardhall
