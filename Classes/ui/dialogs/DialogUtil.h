// The modal message and confirm dialogs, of which one is open at a time.
#pragma once

#include <string>

#include "ui/dialogs/Popup.h"

namespace cardhall {

class Label;

// A popup derived from it lies over everything else, and is closed by the next dialog like any dialog.
class DialogUtil : public Popup {
 public:
  static constexpr std::string_view kFramePicture = "contentUI/common/dialog/dialog_khung_dialog.png";
  static constexpr std::string_view kTitlePicture = "contentUI/common/dialog/dialog_text_thong_bao.png";

  // The dialog opens in the next frame, over whichever scene is on stage then. A button calls back and then closes it.
  // A dialog can outlive the screen that asked for it: pass callbacks through guarded().
  static void showMessageDialog(std::string text, Callback onOk = {});
  static void showConfirmDialog(std::string text, Callback onOk, Callback onCancel = {});

  // Lays a text out ahead of time and keeps it for every dialog that shows it.
  static void cacheString(const std::string& text);

  explicit DialogUtil(OutsideTouch outsideTouch = OutsideTouch::Ignored);

  void close() override;

 protected:
  void onEnter() override;

 private:
  static Ref<DialogUtil> open(const std::string& text);
  Callback closingAfter(Callback callback);
};

// The dialogs that are open.
class DialogManager {
 public:
  static DialogManager& getIns() { return immortal<DialogManager>(); }

  void registerDelegate(DialogUtil& dialog);
  // False when it was not registered.
  bool unregisterDelegate(const DialogUtil& dialog);
  void clearAllDialog();

 private:
  std::vector<Handle<DialogUtil>> dialogs_;
};

// A message dialog with the text of a key.
void showMessage(std::string_view textKey, Callback onOk = {});

}  // namespace cardhall
