// The fixture of a game's tests against the sandbox: the player sits at a table that the test plans, and plays it by
// taps and drags.
#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "sandbox/Sandbox.h"
#include "sandbox/room/Room.h"
#include "tests/players/Ledger.h"
#include "tests/support/AppDriver.h"

namespace cardhall::test {

class SandboxGame : public ::testing::Test, public AppDriver {
 protected:
  SandboxGame(std::string_view gameId, Size window) : AppDriver({.window = window}), gameId_(gameId) {}

  // From the picker to a table laid out as planned.
  void sit(sandbox::TablePlan plan = {}) {
    enterLobby(gameId_);
    sandbox().planNextTable(std::move(plan));
    sitDown();
  }

  // Where the sandbox has the player; only once the player has sat down.
  sandbox::Room& room() { return *findRoom(*this); }
  bool shows(std::string_view picture, float limit = 40) {
    return runUntil([&] { return findPicture(picture) != nullptr; }, limit);
  }
  void expectLedger() { EXPECT_EQ(getShownGold(), room().ledger()) << describeGoldDifference(*this); }

 private:
  std::string_view gameId_;
};

}  // namespace cardhall::test
