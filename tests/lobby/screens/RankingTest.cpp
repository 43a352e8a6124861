/*
 * Fills the ranking with nine made-up players by handing a finished reply straight to ApiRank,
 * then checks the first rows, the last rows after a drag, and closing by a touch outside.
 */
#include "core/portal/ApiRank.h"
#include "lobby/rank/RankView.h"
#include "tests/lobby/screens/LobbyFixture.h"
#include "ui/widgets/Fonts.h"

namespace cardhall::test {
namespace {

using RankingTest = LobbyFixture;

TEST_F(RankingTest, FollowsThePortalHonoursFourPlacesAndClosesFromOutside) {
  openLobby();
  show(RankView::create())->show();
  run(1.2F);

  Json::Elements players;
  Gold gold = 1'234'567'890;
  for (const char* name : {"Nguyễn Thị Minh Khai", "Hùng", "Lan Anh", "Tuấn", "Bảo Ngọc", "Khoa", "Mai", "Sơn", "Út"}) {
    // std::exchange gives the current amount and leaves a third for the next player:
    // 1,234,567,890, then 411,522,630.
    players.push_back(Json::object({{"uId", 1}, {"name", name}, {"gold", std::exchange(gold, gold / 3)}}));
  }
  ApiRank::onHttpRequestCompleted({.isSucceed = true, .body = Json::array(players).dump()});
  saveScreen("ranking");
  // Twelve letters are kept, counted as letters and not as bytes.
  EXPECT_TRUE(findText("Nguyễn Thị M..."));
  EXPECT_TRUE(findText("1.234.567.890"));
  EXPECT_EQ(findText("4.")->getFontName(), font::kBold);
  EXPECT_EQ(findText("5.")->getColor(), color::kWhite);

  // The last rows come in the cells that the first ones had.
  drag({640, 200}, {640, 480});
  run(1);
  ASSERT_TRUE(findText("Út"));
  // A reused cell has to lose the style of the place it showed before, such as the bold font of
  // the first four.
  EXPECT_EQ(findText("9.")->getColor(), color::kWhite);
  EXPECT_EQ(findText("9.")->getFontName(), font::kMedium);

  tap(kOutsidePopups);
  EXPECT_FALSE(find<RankView>());
}

}  // namespace
}  // namespace cardhall::test
