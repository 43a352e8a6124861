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

  std::vector<std::map<std::string, std::string>> requestsOf(std::string_view method) const {
    std::vector<std::map<std::string, std::string>> found;
    for (auto& request : sandbox().webRequests(method)) found.push_back(std::move(request.parameters));
    return found;
  }
};

}  // namespace cardhall::test
