/*
 * Shows message and confirm dialogs, and keeps a list of the open ones in DialogManager. A request
 * is posted to the scheduler; when it runs, open() closes the listed dialogs, builds the new one
 * and registers it, and then the buttons are added. Buttons and clearAllDialog() both end in
 * DialogUtil::close(), which takes the dialog off the list before the popup closes.
 */
#include "ui/dialogs/DialogUtil.h"

#include <map>

#include "core/config/ConfigLoader.h"
#include "core/media/SoundManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scheduler.h"
#include "ui/widgets/ButtonUtil.h"
#include "ui/widgets/LabelUtil.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kCancelButton = "contentUI/common/dialog/dialog_2.png";
constexpr std::string_view kCancelCaption = "contentUI/common/dialog/dialog_text_khong.png";
}  // namespace art

constexpr int kDimming = 120;
constexpr float kButtonY = 20;

// Only what cacheString() is given: most other texts come from a server, and would pile up for ever.
using LabelCache = std::map<std::string, Ref<Label>>;

Ref<Label> labelFor(const std::string& text) {
  // A cached text returns the same label node every time, not a copy; any other text gets a new
  // label.
  const auto& cache = immortal<LabelCache>();
  if (const auto found = cache.find(text); found != cache.end()) return found->second;
  return LabelUtil::createLabelUtil(text, 30, color::kWhite, pictureSize(DialogUtil::kFramePicture) - Size{50, 200});
}

}  // namespace

void DialogUtil::showMessageDialog(std::string text, Callback onOk) {
  // The task owns the text and callbacks, because it may run after this function has returned.
  Scheduler::getInstance().post([text = std::move(text), onOk = std::move(onOk)] {
    const auto dialog = open(text);
    const auto ok = ButtonUtil::createOkButton(ButtonUtil::kDarkTint, dialog->closingAfter(onOk));
    dialog->addPanelMenu()->addAt(ok, anchor::kBottom, {dialog->getPanel()->getCenter().x, kButtonY});
  });
}

void DialogUtil::showConfirmDialog(std::string text, Callback onOk, Callback onCancel) {
  Scheduler::getInstance().post([text = std::move(text), onOk = std::move(onOk), onCancel = std::move(onCancel)] {
    const auto dialog = open(text);
    const auto ok = ButtonUtil::createOkButton(ButtonUtil::kDarkTint, dialog->closingAfter(onOk));
    const auto cancel = ButtonUtil::createCaptionButton(art::kCancelButton, art::kCancelCaption, ButtonUtil::kDarkTint,
                                                        dialog->closingAfter(onCancel));
    const auto menu = dialog->addPanelMenu();
    const float middle = dialog->getPanel()->getCenter().x;
    // The buttons stand 30 to either side of the middle, which leaves 60 between them.
    menu->addAt(ok, anchor::kBottomRight, {middle - 30, kButtonY});
    menu->addAt(cancel, anchor::kBottomLeft, {middle + 30, kButtonY});
  });
}

// For a text already cached, labelFor() finds the existing label and emplace() changes nothing, so
// repeated calls are harmless.
void DialogUtil::cacheString(const std::string& text) { immortal<LabelCache>().emplace(text, labelFor(text)); }

DialogUtil::DialogUtil(OutsideTouch outsideTouch)
    : Popup({.touchPriority = priority::kDialog, .dimming = kDimming, .outsideTouch = outsideTouch}) {}

Ref<DialogUtil> DialogUtil::open(const std::string& text) {
  // This must come before the new dialog is registered, or that one would be closed as well.
  DialogManager::getIns().clearAllDialog();
  auto dialog = make<DialogUtil>();
  const auto frame = dialog->setPanel(Sprite::create(kFramePicture));
  frame->addAt(Sprite::create(kTitlePicture), anchor::kCenter, {frame->getCenter().x, frame->getHeight() - 60}, 1);
  frame->addAt(labelFor(text), frame->getCenter() + Vec2{0, 10});

  // Already now, because its scene may not be on stage yet.
  DialogManager::getIns().registerDelegate(*dialog);
  addToScene(dialog, zorder::kDialog);
  dialog->show();
  return dialog;
}

Callback DialogUtil::closingAfter(Callback callback) {
  return guarded(this, [this, callback = std::move(callback)] {
    SoundManager::playButtonClick();
    // The callback may be empty, and then the button only closes. Otherwise it runs first, while
    // the dialog is still open.
    if (callback) callback();
    close();
  });
}

void DialogUtil::close() {
  DialogManager::getIns().unregisterDelegate(*this);
  Popup::close();
}

// open() has usually registered the dialog by now; registering again does not list it twice.
void DialogUtil::onEnter() { DialogManager::getIns().registerDelegate(*this); }

void DialogManager::registerDelegate(DialogUtil& dialog) {
  // Removing a former entry first keeps one entry per dialog and moves it to the end of the list.
  unregisterDelegate(dialog);
  dialogs_.emplace_back(&dialog);
}

bool DialogManager::unregisterDelegate(const DialogUtil& dialog) {
  // The result tells whether the dialog was listed. Handles that have gone null match no dialog,
  // and stay until clearAllDialog() replaces the list.
  return std::erase_if(dialogs_, [&dialog](const Handle<DialogUtil>& other) { return other.get() == &dialog; }) > 0;
}

void DialogManager::clearAllDialog() {
  // The list is swapped for an empty one before the loop, because each close() calls
  // unregisterDelegate(), and erasing from the vector being walked would invalidate the iteration.
  for (const auto& dialog : std::exchange(dialogs_, {})) {
    // A dialog may have ended since it was listed, or while an earlier one was closing, so each
    // handle is checked just before use.
    if (dialog) guarded(dialog.get(), &DialogUtil::close)();
  }
}

void showMessage(std::string_view textKey, Callback onOk) {
  DialogUtil::showMessageDialog(ConfigLoader::CFS(textKey), std::move(onOk));
}

}  // namespace cardhall
