// The client at its login scene, with the forms that a player fills in there.
#pragma once

#include <algorithm>

#include <gmock/gmock.h>

#include "core/host/Host.h"
#include "engine/text/Label.h"
#include "engine/widgets/EditBox.h"
#include "lobby/login/AccountForm.h"
#include "lobby/login/CountBadge.h"
#include "lobby/login/LoginLayout.h"
#include "sandbox/Sandbox.h"
#include "tests/support/AppDriver.h"

namespace cardhall::test {

class LoginDriver : public AppDriver {
 public:
  using AppDriver::AppDriver;

  void logIn(std::string_view name, std::string_view password) {
    fillIn(find<LoginLayout>(), {name, password});
    tapPicture("button_dangnhap.png");
  }

  // Fills in the form that is open, from the top, and taps its button.
  void submit(const std::vector<std::string_view>& texts, std::string_view button) {
    fillIn(find<AccountForm>(), texts);
    tapPicture(button);
  }

  // Waits for the dialog with the text of that key, and closes it.
  void acknowledge(std::string_view textKey) {
    EXPECT_TRUE(showsDialog(textKey)) << textKey << " was expected, not: " << dialogText();
    tapOk();
  }

  bool showsLoginForm() const { return find<LoginLayout>() != nullptr; }

  // The counts on the menu's badges that show: events, mails and notices.
  std::vector<std::string> badges() const {
    std::vector<std::string> counts;
    for (const auto& badge : findAll<CountBadge>()) counts.push_back(badge->getChildOfType<Label>()->getString());
    return counts;
  }
  void waitForLogin() {
    waitFor("the login", [this] { return !showsLoginForm(); });
    closePopups();
  }

 private:
  void fillIn(const Ref<const Node>& form, const std::vector<std::string_view>& texts) {
    ASSERT_TRUE(form);
    auto boxes = findAll<EditBox>();
    std::erase_if(boxes, [&form](const Ref<EditBox>& box) { return box->getParent() != form.get(); });
    ASSERT_EQ(boxes.size(), texts.size());
    for (std::size_t index = 0; index < texts.size(); ++index) fill(boxes[index], texts[index]);
  }
};

}  // namespace cardhall::test
