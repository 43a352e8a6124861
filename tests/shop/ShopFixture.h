// The real client, signed in to the sandbox as its guest, with what the shop's screens need to be driven.
#pragma once

#include "core/model/UserVO.h"
#include "engine/widgets/EditBox.h"
#include "sandbox/Sandbox.h"
#include "tests/lobby/screens/LobbyFixture.h"
#include "ui/widgets/SelectBoxUtil.h"

namespace cardhall::test {

class ShopFixture : public LobbyFixture {
 protected:
  using LobbyFixture::LobbyFixture;

  // The card of the welcome mail.
  sandbox::ScratchCard welcomeCard() const { return sandbox().account(UserVO::userId).cards.front(); }
  Gold sandboxGold() const { return sandbox().gold(UserVO::userId); }

  // From the picker, once the login's tip has faded.
  void openPanel(std::string_view tab) {
    run(3);
    tapPicture(tab);
    run(0.5F);
  }

  // Opens a drop-down by its caption and picks a row by its text.
  void choose(std::string_view captionKey, std::string_view row) {
    tapText(textOf(captionKey));
    tapText(row);
  }

  // The boxes of a payment panel, from the top.
  Ref<EditBox> box(std::size_t index) const {
    auto boxes = findAll<EditBox>();
    std::ranges::sort(boxes, std::greater(), [](const auto& box) { return box->getWorldBox().origin.y; });
    return index < boxes.size() ? boxes[index] : nullptr;
  }

  // Lets the portal or the game server answer.
  void awaitAnswer() {
    ASSERT_TRUE(waitFor("an answer", [this] { return !isBusy() && !dialogText().empty(); }));
  }

  // Submits a form again and again while the portal's answer to `method` goes wrong in each way, the token expiring
  // last: the gold stays, the screen is free again, and the expired token logs the player out.
  void expectEveryPortalFaultKeepsTheGold(const std::string& method, std::string_view submitPicture) {
    using Fault = sandbox::Sandbox::WebFault;
    const struct {
      Fault fault;
      std::string dialog;
    } cases[] = {{Fault::Refusing, sandbox::Sandbox::kRefusal},
                 {Fault::Silent, ""},
                 {Fault::Malformed, ""},
                 {Fault::Failing, ""}};
    const Gold before = UserVO::gold;
    std::size_t sent = requestsOf(method).size();
    for (const auto& [fault, dialog] : cases) {
      sandbox().setWebFault(method, fault);
      tapPicture(submitPicture);
      EXPECT_EQ(requestsOf(method).size(), ++sent);
      ASSERT_TRUE(waitFor("the answer", [this] { return !isBusy(); }));
      run(0.2F);
      EXPECT_EQ(dialogText(), dialog);
      EXPECT_EQ(UserVO::gold, before);
      if (!dialog.empty()) tapOk();
    }
    sandbox().setWebFault(method, Fault::None);
    sandbox().expireTokens();
    tapPicture(submitPicture);
    EXPECT_TRUE(showsDialog("c_m1012", 5));
    EXPECT_EQ(UserVO::gold, before);
    tapOk();
    run(0.5F);
    EXPECT_TRUE(UserVO::getToken().empty());
  }

  std::vector<std::map<std::string, std::string>> requestsOf(std::string_view method) const {
    std::vector<std::map<std::string, std::string>> found;
    for (auto& request : sandbox().webRequests(method)) found.push_back(std::move(request.parameters));
    return found;
  }
};

}  // namespace cardhall::test
