#include "lobby/login/ChangePasswordLayout.h"

#include "core/CoreEvents.h"
#include "lobby/login/Account.h"
#include "ui/Kit.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kTitle = "contentUI/common/login/text_mk.png";
constexpr std::string_view kBox = "contentUI/common/chat/feetback_edit.png";
}  // namespace art

constexpr int kZ = 1000;
constexpr int kTouchPriority = -8000;

// The portal has changed the password once it answers with a token, and only that token logs in from now on.
bool storeNewToken(const PortalAnswer& answer) {
  if (!answer.isSuccess()) return false;
  if (const std::string token = answer.data.asString(); !token.empty()) UserVO::setToken(token);
  return true;
}

// The new token has to be stored even if the player gave up waiting and closed the form, or tried again since; but not
// once the session has ended, when it would sign the player who left back in (ApiPortal leaves such an answer out).
void onRegisterResponse(const PortalAnswer& answer, const Callback& closeForm) {
  if (!answer.isDelivered) return showMessage("c_m12a");
  if (!answer.succeededOrReport()) return;

  storeNewToken(answer);
  showMessage("t_m49");
  closeForm();
}

}  // namespace

void ChangePasswordLayout::open() { addToScene(create(), kZ); }

ChangePasswordLayout::ChangePasswordLayout()
    : AccountForm(kTouchPriority, {.size = {650, 85}, .background = art::kBox, .touchPriority = kTouchPriority - 1}) {
  addTitle(art::kTitle, 620);
  currentPassword_ = addBox("t_m45", InputMode::Password, 470);
  newPassword_ = addBox("t_m46", InputMode::Password, 380);
  confirmation_ = addBox("t_m47", InputMode::Password, 290);
  addSubmitButton(ButtonUtil::createOkButton(ButtonUtil::kDarkTint, [this] { onRegister(); }), 200);
  addCloseButton(615);
  CoreEvents::getInstance().loggedOut.connect(this, &Node::removeFromParent);
}

void ChangePasswordLayout::onRegister() {
  const std::string current = StringUtil::trim(currentPassword_->getText());
  if (current.empty()) return showMessage("t_m50");
  const auto replacement = readNewPassword(*newPassword_, *confirmation_);
  if (!replacement || !checkCharacters(*replacement)) return;

  account::send(
      ApiPortal(ApiPortal::kAuthen, "change_password").putParams("curPass", current).putParams("newPass", *replacement),
      account::kFormWait,
      [closeForm = Callback(guarded(this, &Node::removeFromParent))](const PortalAnswer& answer) {
        onRegisterResponse(answer, closeForm);
      },
      [](const PortalAnswer& answer) { storeNewToken(answer); });
}

}  // namespace cardhall
