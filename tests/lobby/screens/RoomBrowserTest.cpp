/*
 * Checks the table browser, with its sorting, channel tabs, quick play and entry messages, and the
 * dialog that creates a table. Tests change the static RoomVO::channels and UserVO::gold directly
 * and then tap, so the values must be in place before the tap that reads them. Requests that would
 * lead on to another screen are set to be ignored by the sandbox, which leaves the packet and the
 * current screen to be examined. Table lists come from receiveTables().
 */
#include "com/security/network/SocketEV.h"
#include "core/config/ConfigLoader.h"
#include "engine/widgets/EditBox.h"
#include "lobby/rooms/MakeRoom.h"
#include "lobby/rooms/MakeRoomSlider.h"
#include "lobby/rooms/RoomListItem.h"
#include "tests/lobby/screens/LobbyFixture.h"
#include "ui/dialogs/Gift.h"

namespace cardhall::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kCreateButton = "kenh_taoban.png";
constexpr std::string_view kQuickButton = "kenh_choingay.png";

class RoomBrowserTest : public LobbyFixture {
 protected:
  // The lists run in parallel: table 41 is the first entry everywhere, with 3 of 4 players, its
  // own name and a bet of 5000.
  void receiveTables() {
    receive(LobbyCommand::RefreshTable, list<Int>({41, 7, 19, 3}), list<Byte>({0, 0, 0, 0}), list<Byte>({3, 4, 0, 1}),
            list<Byte>({4, 4, 4, 4}), list<Byte>({0, 1, 2, 0}),
            list<String>({"Vui là chính", "Cao thủ mời vào", "Thử vận may", "Giao lưu"}),
            list<Long>({5000, 100, 20000, 1000}), list<Int>({}), list<Bool>({}));
  }

  std::vector<int> listedTables() const {
    auto rows = findAll<RoomListItem>();
    // findAll() need not return the rows as they appear, so they are sorted by height; y grows
    // upwards, which puts the top row first.
    std::ranges::sort(rows, std::greater(), [](const auto& row) { return row->getPosition().y; });
    std::vector<int> ids;
    for (const auto& row : rows) ids.push_back(row->getTableId());
    return ids;
  }
};

TEST_F(RoomBrowserTest, ListsTheTablesUnderTheirHeadersAndSortsByThem) {
  openBrowser();
  receiveTables();
  saveScreen("room-browser");
  // Fullest first by default: 4, 3, 1 and 0 players.
  EXPECT_THAT(listedTables(), ElementsAre(7, 41, 3, 19));
  EXPECT_EQ(findPictures("room_progress2.png").size(), 1);
  EXPECT_EQ(findPictures("room_progress1.png").size(), 2);
  // The list shows table 41 as 42, one more than its id.
  for (const auto& [text, header] : {std::pair{"42", "title_ID.png"},
                                     {"Vui là chính", "title_tenphong.png"},
                                     {"5.000", "title_muccuoc.png"},
                                     {"3/4", "title_nguoichoi.png"}}) {
    EXPECT_NEAR(centerOfText(text).x, findPicture(header)->getWorldBox().center().x, 5) << text;
  }

  // Each entry builds on the one before. The list is already sorted by players, so the first tap
  // reverses it and the second restores it. The name header changes nothing. A new column starts
  // in ascending order, as with the bets: 100, 1000, 5000, 20000.
  const std::pair<const char*, std::vector<int>> taps[] = {
      {"title_nguoichoi.png", {19, 3, 41, 7}}, {"title_nguoichoi.png", {7, 41, 3, 19}},
      {"title_tenphong.png", {7, 41, 3, 19}},  {"title_ID.png", {3, 7, 19, 41}},
      {"title_muccuoc.png", {7, 3, 41, 19}},   {"title_muccuoc.png", {19, 41, 3, 7}}};
  for (const auto& [header, order] : taps) {
    tapPicture(header);
    EXPECT_EQ(listedTables(), order) << header;
  }
  receiveTables();
  // New data keeps the chosen order, here the highest bet first.
  EXPECT_THAT(listedTables(), ElementsAre(19, 41, 3, 7));

  sandbox().setIgnored(3003);
  tapText("Vui là chính");
  // The request carries the real id, hex 29 = 41, and not the 42 on the screen.
  EXPECT_THAT(takePackets(), ElementsAre(SentPacket{3003, hex("00 00 00 29 00 00")}));
}

TEST_F(RoomBrowserTest, ATabSelectsOrRefreshesItsChannelAndTheRestOfTheBarDoesNothing) {
  openLobby();
  // With one channel fewer, the bar has free space at both ends, which the two points below touch.
  RoomVO::channels.pop_back();
  Director::getInstance().pushScene(RoomView::scene());
  settle();
  for (const Vec2 besideTheTabs : {Vec2{210, 30}, Vec2{950, 30}}) {
    tap(besideTheTabs);
    EXPECT_THAT(takePackets(), IsEmpty());
    EXPECT_FALSE(isBusy());
  }

  tap({500, 30});
  run(1);
  // Choosing another channel sends its index and then asks for the tables; tapping the channel
  // already chosen just asks for the tables again.
  EXPECT_THAT(takePackets(), ElementsAre(SentPacket{2001, hex("01 00")}, SentPacket{2008, ""}));
  EXPECT_FALSE(isBusy());
  tap({500, 30});
  run(1);
  EXPECT_THAT(takePackets(), ElementsAre(SentPacket{2008, ""}));
}

TEST_F(RoomBrowserTest, QuickPlayNeedsGoldAndAChannelThatSuits) {
  openBrowser();
  sandbox().setIgnored(2102);
  RoomVO::channels[0].minGold = 1000;
  // More than the channel's minimum and still refused: 2999 is one short of three times 1000.
  UserVO::gold = 2999;
  tapPicture(kQuickButton);
  EXPECT_TRUE(showsDialog("c_m1037"));
  EXPECT_FALSE(isBusy());
  tapOk();

  // Moves to the second channel, whose upper limit will then be below the player's gold.
  tap({500, 30});
  settle();
  sandbox().setIgnored(2001);
  RoomVO::channels[1].minGold = 0;
  RoomVO::channels[1].maxGold = 5000;
  UserVO::gold = 6000;
  tapPicture(kQuickButton);
  // 6000 exceeds the limit of 5000, so the client goes back to channel 0 by itself. The join
  // request follows at once, although the sandbox never answers the change of channel.
  EXPECT_THAT(takePackets(), ElementsAre(SentPacket{2001, hex("00 00")}, SentPacket{2102, hex("01")}));
}

TEST_F(RoomBrowserTest, OnEntryItShowsTheWaitingGiftAsksForSupportAndExplainsTheKick) {
  openBrowser();
  RoomView::ONE_TIME_GIFT = true;
  UserVO::gold = 0;
  returnFromTable(8);
  EXPECT_THAT(takePackets(), Contains(SentPacket{1005, ""}));
  EXPECT_FALSE(RoomView::ONE_TIME_GIFT);
  // The flag was cleared when the gift was shown on entry, so this call adds no second one.
  RoomView::findOnTop()->showOneTimeGift();
  EXPECT_EQ(findAll<Gift>().size(), 1);

  // The browser explains reason 8 with a different text than the quick-join lobby does.
  EXPECT_EQ(dialogText(), textOf("c_m2002_5"));
  tapOk();
  run(1);
  EXPECT_TRUE(isAtLoginScene());
  EXPECT_THAT(RoomVO::channels, IsEmpty());
}

TEST_F(RoomBrowserTest, SurvivesAServerWithoutChannelsAndLeavesOnlyOnce) {
  openLobby();
  RoomVO::clearAllChanel();
  Director::getInstance().pushScene(RoomView::scene());
  run(1);
  // With no channel to refer to, the buttons, the tab and even an arriving table list must do
  // nothing.
  tapPicture(kCreateButton);
  tapPicture(kQuickButton);
  tap({300, 30});
  receiveTables();
  EXPECT_THAT(takePackets(), IsEmpty());

  const auto browser = RoomView::findOnTop();
  browser->keyBackClicked();
  // Both calls come before the next frame. If each removed a scene, the second would take the
  // lobby away as well.
  browser->keyBackClicked();
  runFrame();
  EXPECT_TRUE(isInLobby());
  EXPECT_FALSE(SocketEV::getInstance().isConnecting());
}

class CreateTableTest : public RoomBrowserTest {
 protected:
  // Bets and gold are set first because the dialog chooses its starting level from them when it
  // opens. The ignored 2004 keeps the client waiting after a table has been requested.
  void openDialog(std::vector<Gold> bets, Gold gold) {
    sandbox().setIgnored(2004);
    RoomVO::channels[0].bets = std::move(bets);
    UserVO::gold = gold;
    tapPicture(kCreateButton);
    run(1.2F);
  }

  void setName(std::string_view name) {
    fill(find<EditBox>(), name);
    pressKey(EditKey::Return);
  }

  void dragSliderTo(float value) {
    const auto slider = find<MakeRoomSlider>();
    // Takes hold of the thumb where it is now and lets go at the place for value, which runs from
    // 0 to 1 along the slider.
    drag(slider->getThumb()->getWorldBox().center(), slider->convertToWorldSpace(slider->locationForValue(value)));
  }
};

TEST_F(CreateTableTest, SendsTheNameTheLevelAndTheMode) {
  openBrowser();
  openDialog({1000, 2000, 5000, 20000}, 16000);
  // The dialog starts at the highest level of which the player holds three times the amount: 3 *
  // 5000 = 15000 fits into 16000, 3 * 20000 does not.
  EXPECT_EQ(find<MakeRoomSlider>()->getAmount(), 5000);
  EXPECT_TRUE(findText(textOf("c_m3020")));
  saveScreen("create-table");

  dragSliderTo(0.6F);
  EXPECT_TRUE(findText("2K"));
  tapPicture("icon_nhat_an.png");
  EXPECT_FALSE(findText(textOf("c_m3020")));
  setName("ab");
  tapPicture(kOk);
  // The name comes first, as length 00 02 and 61 62 for "ab"; the 01 after it is the index of the
  // 2000 level.
  EXPECT_THAT(takePackets(), ElementsAre(SentPacket{2004, hex("00 02 61 62 01 02 00 00 01 00")}));
  EXPECT_FALSE(find<MakeRoom>());
  EXPECT_TRUE(isBusy());
}

TEST_F(CreateTableTest, ChecksTheNameAndStopsAtAnUnsetLevel) {
  openBrowser(game_id::kMauBinh);
  // The gold would cover 5000, so it is the 0 in the middle that holds the slider back, and the
  // level sent below is index 0.
  openDialog({1000, 0, 5000}, 1'000'000);
  dragSliderTo(1);
  // Both lengths lie just outside or below the range of 2 to 50; the longest permitted name, 50
  // letters, is sent afterwards.
  for (const std::size_t length : {1, 51}) {
    setName(std::string(length, 'a'));
    tapPicture(kOk);
    EXPECT_TRUE(showsText(ConfigLoader::CFS("c_m123", 2, 50)));
    EXPECT_THAT(takePackets(), IsEmpty());
  }

  setName(std::string(50, 'a'));
  tapPicture(kOk);
  EXPECT_THAT(takePackets(), ElementsAre(sent(LobbyCommand::CreateTable, String(std::string(50, 'a')),
                                              Raw{hex("00 00 00 00 01 00")})));
}

TEST_F(CreateTableTest, RefusesWithoutAnAffordableLevelOrInAClosedChannel) {
  openBrowser(game_id::kSam);
  for (const std::vector<Gold>& bets : {std::vector<Gold>{1000}, std::vector<Gold>{}}) {
    // 2999 is one short of three times 1000. An empty list of bets is treated the same way: the
    // dialog opens, but OK is refused and leaves it open.
    openDialog(bets, 2999);
    tapPicture(kOk);
    EXPECT_TRUE(showsDialog("c_m1007"));
    tapOk();
    ASSERT_TRUE(find<MakeRoom>());
    tap(kOutsidePopups);
    EXPECT_FALSE(find<MakeRoom>());
  }

  RoomVO::channels[0].chankenh = {1};
  // The gold is enough this time, so it is the channel's chankenh value that keeps the dialog from
  // opening at all.
  openDialog({1000}, 5000);
  EXPECT_FALSE(find<MakeRoom>());
  EXPECT_EQ(dialogText(), ConfigLoader::CFS("c_m1006", textOf("c_m1006_1")));
  EXPECT_THAT(takePackets(), IsEmpty());
}

}  // namespace
}  // namespace cardhall::test
