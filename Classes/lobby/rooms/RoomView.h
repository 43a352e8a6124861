// The room browser: a game server's tables, channel by channel. The quick-join lobby has taken its place, so nothing
// opens it; the lobby's dispatcher feeds it all the same while it is on show.
#pragma once

#include "com/security/network/DisconnectDetector.h"
#include "engine/scene/Layer.h"

namespace cardhall {

class ChanelList;
class RoomList;
class SceneCommon;
class Sprite;
struct st_channelData;

class RoomView : public Layer, public DisconnectDetectorDelegate {
 public:
  // Of a game server's lobby screen, this or the quick-join lobby, in the shell's GUI layer.
  static constexpr int ROOM_VIEW_TAG = 2;
  // Of the daily gift or the start-up gift, in the shell's top layer.
  static constexpr int DAILY_GIFT_TAG = 3;
  static constexpr int ROOM_LIST_TAG = 1;
  static constexpr int LEVEL_SELECTOR_TAG = 4;
  // A start-up gift is waiting for a room browser to show it.
  static inline bool ONE_TIME_GIFT = false;

  static Ref<SceneCommon> scene();
  // Null unless the scene on top of the stack shows a room browser.
  static Ref<RoomView> findOnTop();

  static Ref<RoomView> create() { return make<RoomView>(); }
  RoomView();

  // Of the selected tab. Null when there is none.
  st_channelData* getCurrentChannel() const;
  // The server has confirmed the selected channel: the list turns to it, and its tables are asked for.
  void onChannelConfirmed();
  // Sorts and shows the tables that the listed channel holds now.
  void reloadData();
  // Selects the first channel.
  void autoSelectChannel();
  // The same, and every header redraws.
  void reloadProfile();
  // Opens the create-table dialog.
  void makeRoom();
  void showOneTimeGift();
  void setLogo(std::string_view picture);

  // What to say to a player who may not use that channel; empty for a channel that has no such text.
  static std::string getChannelRefusal(int channelIndex);

  int getWaitTime() const override { return 60; }
  void keyBackClicked() override { quitRoom(); }

 private:
  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;

  void addButtons();
  void createRoom();
  void quickClick();
  void quitRoom();
  static void disconnect();

  Ref<Sprite> logo_;
  Ref<RoomList> roomList_;
  Ref<ChanelList> selector_;
  bool hasLeft_ = false;
};

}  // namespace cardhall
