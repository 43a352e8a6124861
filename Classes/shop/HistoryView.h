// The player's award exchanges, newest as the portal orders them, with the detail of each delivered card.
#pragma once

#include "core/model/HistoryVO.h"
#include "shop/DetailDialog.h"

namespace cardhall {

class ColumnList;

// It follows HistoryVO, which the portal's answer refills.
class HistoryView : public Popup {
 public:
  static constexpr int kTag = 10102;

  static Ref<HistoryView> create() { return make<HistoryView>(); }
  HistoryView();

  // Shows a new one over the running scene and asks the portal for the history.
  static void open();

  void reloadData();

 private:
  void detailOnClick(int row);

  Ref<ColumnList> list_;
};

// One delivered card, which the player may use at once to top up.
class HistoryDetail : public DetailDialog {
 public:
  static constexpr int kTag = 10103;

  static Ref<HistoryDetail> create() { return make<HistoryDetail>(); }
  HistoryDetail();

  void setContent(const st_History& record);

 private:
  void onSecondButton() override;

  st_History record_;
};

}  // namespace cardhall
