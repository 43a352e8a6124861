/*
 * Builds a form of three boxes, checks the input locally and sends a registration to the portal.
 * onRegister stops at the first check that fails, so no request goes out for bad input. The answer
 * then either opens the session and closes the form, or leaves the form open with a message.
 */
#include "lobby/login/RegisterLayout.h"

#include "core/host/FacebookInterface.h"
#include "lobby/login/Account.h"
#include "ui/Kit.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kTitle = "contentUI/common/login/text_dangky.png";
constexpr std::string_view kSubmit = "contentUI/common/login/btn-dangKy.png";
}  // namespace art

constexpr int kTouchPriority = -1900;
constexpr int kNameTaken = -23;
constexpr std::size_t kShortestName = 2;

}  // namespace

RegisterLayout::RegisterLayout() : AccountForm(kTouchPriority, {.size = {470, 64}}) {
  addTitle(art::kTitle, 570);
  userName_ = addBox("c_m21", InputMode::Text, 420);
  password_ = addBox("c_m22", InputMode::Password, 330);
  confirmation_ = addBox("c_m24", InputMode::Password, 240);
  addSubmitButton(ButtonUtil::createButtonWithImage(art::kSubmit, color::kGrey, [this] { onRegister(); }), 150);
  addCloseButton(565);
}

void RegisterLayout::onRegister() {
  // The trimmed name is both checked and sent: " an " becomes "an", which just meets the minimum
  // of 2.
  const std::string userName = StringUtil::trim(userName_->getText());
  if (userName.size() < kShortestName) return showMessage("c_m26");
  const auto password = readNewPassword(*password_, *confirmation_);
  if (!password) return;
  if (!checkCharacters(userName)) return;

  account::sendLogin(account::createRequest("register", LoginType::Registration, userName, *password),
                     guarded(this, &RegisterLayout::onRegisterResponse));
}

void RegisterLayout::onRegisterResponse(const PortalAnswer& answer) {
  if (account::hasFailed(answer)) {
    showMessage("c_m12a");
  } else if (answer.isSuccess()) {
    // The session must be open before the signal goes out, because its listener counts on the
    // player's data.
    account::openSession(answer.data);
    FacebookInterface::onRegister();
    removeFromParent();
    registered.emit();
  } else if (answer.isReadable) {
    // The form isn't removed here, so the player can correct the name and submit again.
    account::explainRefusal(answer, kNameTaken, "c_m30");
    UserVO::logout();
  }
}

}  // namespace cardhall
