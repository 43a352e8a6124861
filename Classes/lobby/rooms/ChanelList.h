// The row of channel tabs at the bottom of the room browser. Selecting a tab asks the server for that channel.
#pragma once

#include "engine/scene/Layer.h"

namespace cardhall {

class Sprite;
struct st_channelData;

// It has a tab for each of RoomVO's channels, and none is selected at first.
class ChanelList : public Layer {
 public:
  static Ref<ChanelList> create() { return make<ChanelList>(); }
  ChanelList();

  // Selecting the current tab again refreshes its tables. An index without a tab is ignored.
  void onChanelSelected(int index);
  // Null when no tab is selected, or its channel is gone.
  st_channelData* getCurrentChanel() const;

  bool touchBegan(const Touch& touch) override;

 private:
  static constexpr int kNoTab = -1;

  // A tab (ChanelItem) is only its caption: the channel is RoomVO's at the tab's index.
  void addChanel(int index);
  int leftOfTab(int index) const;
  int tabAt(Vec2 point) const;

  int tabCount_;
  int current_ = kNoTab;
  Ref<Sprite> marker_;
  Ref<Sprite> refreshIcon_;
};

}  // namespace cardhall
