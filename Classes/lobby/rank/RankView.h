// The popup with the ranking of the richest players, which follows RankVO. No screen opens it.
#pragma once

#include "ui/dialogs/Popup.h"

namespace cardhall {

class RankList;

class RankView : public Popup {
 public:
  // The panel is hidden until show().
  static Ref<RankView> create() { return make<RankView>(); }
  RankView();

  void reloadData();

 private:
  Ref<RankList> list_;
};

}  // namespace cardhall
