// The Xoc Dia table against hand-written packets.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/text/Label.h"
#include "games/xocdia_taixiu/xocdia/SocketListenerXocDia.h"
#include "games/xocdia_taixiu/xocdia/view/XocDiaBetView.h"
#include "games/xocdia_taixiu/xocdia/view/XocDiaDeck.h"
#include "games/xocdia_taixiu/xocdia/view/XocDiaSlotItem.h"
#include "tests/games/xocdia/XocDiaScript.h"
#include "tests/players/XocDiaPlayer.h"
#include "tests/support/TableDriver.h"
#include "ui/effects/CommonEffect.h"

namespace cardhall::test::xocdia {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;
using Door = XocDiaDoor;

// From the bowl's shake to the open betting, and from the result to the pay-out.
constexpr float kShakeSeconds = 1.1F;
// Long enough for the bowl to open, the doors to light up and the gold to move, because the tests
// read all three right after it.
constexpr float kPayOutSeconds = 2.8F;

// Puts the real listener, controller and view of the table behind a driver that plays the server.
// A test receives packets, lets time run, and then checks what is drawn and which packets the
// client sent in return.
class XocDiaTable : public ::testing::Test, public TableDriver {
 protected:
  XocDiaTable() : TableDriver(game_id::kXocDia, makeListener<SocketListenerXocDia>) {}

  // Seated with two others, the settings known, and betting open.
  void openBetting(int dealer = kNoDealer) {
    // Joins just once, so a test can call this at a table already open. The settings come before
    // the start because they give the chips their values. Betting opens after the shake, and the
    // packets sent until then are thrown away, so that a test sees just its own.
    if (!isAtTable()) join(seated());
    receive(settings(dealer));
    receive(started(dealer));
    run(kShakeSeconds);
    (void)takePackets();
  }

  static XocDiaGameView& table() { return XocDiaPlayer::table(); }
  static XocDiaController& controller() { return XocDiaPlayer::controller(); }
  XocDiaSlotItem& door(Door door) const { return player.door(door); }
  // The chair must be taken, since the seat is used without a check.
  static Gold goldOf(int chair) { return table().getSeat(chair)->getProfile().getChip(); }
  static Ref<XocDiaDeck> seat(int chair) { return table().getSeat<XocDiaDeck>(chair); }
  std::size_t chipsShown() const { return findAll<XocDiaChipBtn>().size(); }
  // Valid while the bet view is there, that is with betting open and the player not the dealer.
  int selectedChip() const { return find<XocDiaBetView>()->getCurChipSelected(); }
  // Counts the coin pictures on the whole screen over their four kinds, whichever seat or door
  // they fly to.
  int coinsFlying() const {
    std::size_t count = 0;
    for (int chip = 1; chip <= 4; ++chip) count += findPictures(fmt::format("common/ulti/chip{}.png", chip)).size();
    return static_cast<int>(count);
  }
  // Of one result, or of all, on the history strip.
  std::size_t marks(std::optional<int> result = std::nullopt) const {
    std::size_t count = 0;
    for (int each = 0; each <= 4; ++each) {
      if (result && each != *result) continue;
      // Other places may show the same result pictures, so a picture counts when its parent is 790
      // wide, the width of the strip. Were the strip's width changed, the count would fall to zero
      // without any other sign.
      count += std::ranges::count_if(findPictures(fmt::format("contentXocDia/r{}.png", each)),
                                     [](const auto& mark) { return mark->getParent()->getContentSize().width == 790; });
    }
    return count;
  }
  // The button whose look is that picture.
  const Button& buttonShowing(std::string_view picture) const {
    // Climbs from the picture to the nearest button around it. A picture that is not on the screen
    // skips the loop and ends in the exception as well, so a test stops with a message instead of
    // following a null pointer.
    for (const Node* node = findPicture(picture).get(); node; node = node->getParent()) {
      if (const auto* button = dynamic_cast<const Button*>(node)) return *button;
    }
    throw std::logic_error("No button shows that picture.");
  }
  // Follows the order of kBettingDoors, not the order of lighting up. The expected lists therefore
  // name the big door before the small one.
  std::vector<Door> litDoors() const {
    std::vector<Door> lit;
    for (const Door each : st_XocDiaSlotInfo::kBettingDoors) {
      if (door(each).isLit()) lit.push_back(each);
    }
    return lit;
  }

  XocDiaPlayer player{*this};
};

// Uses raw bytes in both directions instead of the packet helpers. A field width wrong in both the
// helpers and the client would pass the other tests but not this one.
TEST_F(XocDiaTable, SpeaksTheServersBytes) {
  join(seated());
  // No dealer, so no dealer's chair; four of a colour pays 1.5 and three of a colour 2.
  receiveFrame(
      hex("80 00 37 01 0C ED 00  00 00 00 01 86 A0 00 00 00 00 00 00 00 00  3F 80 00 00 3F C0 00 00 40 00 00 00 "
          "00 05 00 00 03 E8 00 00 07 D0 00 00 13 88 00 00 27 10 00 00 C3 50  02 00 03"));
  EXPECT_EQ(marks(), 2U);
  EXPECT_TRUE(findText("1:1.5") && findText("1:2"));
  EXPECT_EQ(findPictures("play_chat.png").size(), 1U);

  receiveFrame(hex("80 00 18 01 0B C6 00  00 00 00 00 00 00 00 00 0F  00 09 01 01 01 00 00 00 00 00 00"));
  run(kShakeSeconds);
  ASSERT_EQ(chipsShown(), 5U);
  EXPECT_TRUE(findText("2K") && findText("50K"));
  EXPECT_EQ(selectedChip(), 0);
  EXPECT_TRUE(findPicture(XocDiaPlayer::kRegisterButton));
  player.pickChip(3);
  // Without a dealer a small door is shut, so the tap sends nothing. The same chip on odd, two
  // lines down, does go out.
  player.bet(Door::FourRed);
  EXPECT_THAT(takePackets(), IsEmpty());
  player.bet(Door::Odd);
  // Compares the tail of what was sent and leaves the bytes before it open.
  EXPECT_THAT(toHex(takeBytes()), EndsWith("00 0B 01 0C E8 00 00 00 06 00 00 00 03"));

  receiveFrame(hex("80 00 13 01 0C E8 00  00 00 00 27 10 06 03 00 00 00 00 00 00 2E E0"));
  run(0.3F);
  EXPECT_EQ(door(Door::Odd).getBet(), 10'000);
  EXPECT_EQ(door(Door::Odd).getTotal(), 12'000);
  // The chip's 10,000 leaves the seat when the server confirms the bet.
  EXPECT_EQ(goldOf(0), kGold - 10'000);
  EXPECT_EQ(seat(0)->getBet(Door::Odd), 10'000);

  tapPicture(XocDiaPlayer::kReBetButton);
  EXPECT_THAT(toHex(takeBytes()), EndsWith("00 03 01 0C E9"));

  // Three black: odd wins, and chair 0 gets back its 10,000 and as much again.
  receiveFrame(hex("80 00 10 01 0C F0 00  03 00 01 00 00 00 27 10 00 00 27 10"));
  EXPECT_TRUE(findPicture("Text/cd4.png"));
  run(kPayOutSeconds);
  EXPECT_EQ(player.facesInBowl(), std::pair(1, 3));
  EXPECT_THAT(litDoors(), ElementsAre(Door::Odd, Door::ThreeBlack));
  // Two results came with the settings, and this one makes the third.
  EXPECT_EQ(marks(), 3U);
  // Coins are still in the air at this point, so the gold is checked after a further wait.
  EXPECT_GE(coinsFlying(), 1);
  run(1.5F);
  // The stake had left 990,000. Getting back 10,000 and as much again makes 1,010,000, which is
  // 10,000 above the start.
  EXPECT_EQ(goldOf(0), kGold + 10'000);
}

// Goes from a game without a dealer to one with, at the same table. The start of a game alone has
// to bring the change, since no new settings arrive.
TEST_F(XocDiaTable, ADealerTableTakesSmallDoorsAndHidesTheHighestChip) {
  join(seated());
  receive(settings());
  receive(started());
  run(kShakeSeconds);
  // The highest chip, selected, goes out of sight with the next game's dealer; no bet goes out with it.
  player.pickChip(4);
  receive(result(id(Door::FourRed), {}));
  run(kPayOutSeconds);
  receive(TableCommand::GameEnd);
  EXPECT_FALSE(find<XocDiaBetView>());

  receive(started(1));
  EXPECT_TRUE(showsText("Khách 1 làm cái"));
  EXPECT_FALSE(findPicture(XocDiaPlayer::kRegisterButton));
  run(kShakeSeconds);
  EXPECT_EQ(chipsShown(), 4U);
  // Index 4 was selected, but four chips leave indices 0 to 3, so the choice falls back to the
  // first.
  EXPECT_EQ(selectedChip(), 0);
  (void)takePackets();
  player.bet(Door::ThreeRed);
  // The request names the door and then the chip by its index, not the amount.
  EXPECT_THAT(takePackets(), ElementsAre(sent(XocDiaCommand::Bet, Int(id(Door::ThreeRed)), Int(0))));

  // The same dealer again is not news.
  receive(result(id(Door::TwoAndTwo), {}));
  run(kPayOutSeconds);
  receive(TableCommand::GameEnd);
  // Lets the notices of the last games fade, so that the text searched for next could come just
  // from the new start.
  run(3);
  receive(started(1));
  EXPECT_FALSE(showsText("làm cái"));
}

// Chair 0 is the player, so a dealer of 0 gives the player the dealer's controls instead of the
// betting ones.
TEST_F(XocDiaTable, TheDealerSellsDoorsOrCoversThemAndGivesUp) {
  join(seated());
  // The settings make the player the dealer: the boxes of own bets go at once.
  receive(settings(0));
  EXPECT_TRUE(controller().isHost());
  EXPECT_FALSE(findText("Đặt"));
  // Settings without a dealer bring the boxes back, so their absence follows the dealer in both
  // directions.
  receive(settings());
  EXPECT_TRUE(findText("Đặt"));

  openBetting(0);
  EXPECT_FALSE(find<XocDiaBetView>());
  EXPECT_FALSE(findText("Đặt"));
  receive(XocDiaCommand::BanCaiStart, Int(8));
  EXPECT_EQ(findPictures(XocDiaPlayer::kSellButton).size(), 6U);
  saveScreen("xocdia-selling");
  player.sell(Door::FourRed);
  EXPECT_THAT(takePackets(), ElementsAre(sent(XocDiaCommand::BanCua, Int(0))));

  // Selling is a request. The door is marked as sold by the server's answer, which carries its
  // number and also picks the banner.
  receive(XocDiaCommand::BanCua, Byte(0));
  EXPECT_TRUE(findPicture("Text/txt_bc0.png"));
  EXPECT_FALSE(door(Door::FourRed).isSellable());
  EXPECT_TRUE(door(Door::FourBlack).isSellable());
  tapPicture(XocDiaPlayer::kSellEvenButton);
  EXPECT_THAT(takePackets(), ElementsAre(sent(XocDiaCommand::BanCua, Int(5))));
  receive(XocDiaCommand::BanCua, Byte(5));
  // The two big doors are sold as one choice: with even gone, odd can no longer be sold either.
  EXPECT_FALSE(door(Door::Even).isSellable() || door(Door::Odd).isSellable());
  // After a sale there is no longer a full table to cover, so the button is gone.
  EXPECT_FALSE(findPicture(XocDiaPlayer::kCoverAllButton));

  // Once something is sold, the result says nothing of covering.
  receive(result(id(Door::FourBlack), {}, Settled{0, 0, 3000}));
  EXPECT_FALSE(findPicture("Text/cd1.png"));
  run(kPayOutSeconds);
  // A dealer has no stake to get back, so the whole change is the 3,000 won.
  EXPECT_EQ(goldOf(0), kGold + 3000);

  tapPicture(XocDiaPlayer::kGiveUpButton);
  EXPECT_THAT(takePackets(), ElementsAre(sent(XocDiaCommand::UnregisterHost)));
  receive(XocDiaCommand::UnregisterHost);
  EXPECT_FALSE(findPicture(XocDiaPlayer::kGiveUpButton));
}

// The dealer is another player here, so the sale's start shows no sell buttons. The banner of
// covering appears with the result, because no door was sold before it.
TEST_F(XocDiaTable, ADealerWhoSellsNothingCoversAll) {
  openBetting(1);
  receive(XocDiaCommand::BanCaiStart, Int(3));
  EXPECT_THAT(findPictures(XocDiaPlayer::kSellButton), IsEmpty());
  receive(result(id(Door::ThreeRed), {}, Settled{1, 0, 0}));
  EXPECT_TRUE(findPicture("Text/cd1.png"));
  run(kPayOutSeconds);
  EXPECT_THAT(litDoors(), ElementsAre(Door::Odd, Door::ThreeRed));

  receive(TableCommand::GameEnd);
  // A start without a dealer frees the place, and the button to register for it returns.
  receive(started());
  EXPECT_TRUE(findPicture(XocDiaPlayer::kRegisterButton));
  tapPicture(XocDiaPlayer::kRegisterButton);
  EXPECT_THAT(takePackets(), ElementsAre(sent(XocDiaCommand::RegisterHost)));
  receive(XocDiaCommand::RegisterHost);
  EXPECT_FALSE(findPicture(XocDiaPlayer::kRegisterButton));
}

// Two quick taps on a control send one request, which another player's like does not answer. Until the answer the
// control is greyed; each answer, refusal, end of the game or reload of the seats brings it back, and the next double
// tap sends one again.
TEST_F(XocDiaTable, EachControlSendsOnceUntilItIsAnswered) {
  // The chair says whose bets were taken back: 0 is the player's own answer, and 1 is another
  // player's, which must not release the control.
  const auto reBet = [](int chair) {
    return serverPacket(XocDiaCommand::ReBet, Byte(chair), Int(0), list<Raw, Count::Byte>({}));
  };
  // The sell controls need the player as dealer and then the server's signal that the sale has
  // begun.
  const auto selling = [this] {
    openBetting(0);
    receive(XocDiaCommand::BanCaiStart, Int(8));
  };
  // Each row is one control: how to reach it, how to tap it, which command it sends, which packets
  // must leave it held and which must release it. A new control needs a row here and no new test
  // code.
  const struct {
    const char* what;
    std::function<void()> reach;
    std::function<void()> tap;
    CommandId command;
    std::vector<CPacket> othersEchoes;
    // Each of these alone has to release the control. They are tried one after the other at the
    // same table.
    std::vector<CPacket> answers;
    // Of the button that greys while held; the doors do not.
    const char* picture = nullptr;
    const char* screen = nullptr;
  } controls[] = {
      {"registering as dealer",
       [this] {
         join(seated());
         receive(settings());
         receive(started());
       },
       [this] { tapPicture(XocDiaPlayer::kRegisterButton); },
       XocDiaCommand::RegisterHost,
       {},
       {serverPacket(XocDiaCommand::RegisterFail, Byte(2)), snapshot({})},
       XocDiaPlayer::kRegisterButton},
      {"giving the dealer's place up",
       [this] { openBetting(0); },
       [this] { tapPicture(XocDiaPlayer::kGiveUpButton); },
       XocDiaCommand::UnregisterHost,
       {},
       {serverPacket(TableCommand::GameEnd), seated()},
       XocDiaPlayer::kGiveUpButton},
      {"re-betting",
       [this] { openBetting(); },
       [this] { tapPicture(XocDiaPlayer::kReBetButton); },
       XocDiaCommand::ReBet,
       {reBet(1)},
       {reBet(0), serverPacket(XocDiaCommand::BetFail, Byte(3))},
       XocDiaPlayer::kReBetButton},
      {"betting on a door",
       [this] { openBetting(); },
       [this] { tap(door(Door::Odd)); },
       XocDiaCommand::Bet,
       {betPlaced(1, Door::Odd, 0, 1000, 1000)},
       {betPlaced(0, Door::Odd, 0, 1000, 2000), serverPacket(XocDiaCommand::BetFail, Byte(1))}},
      // The topmost door for sale is the last of the small ones still unsold.
      {"selling a door",
       selling,
       [this] { tapPicture(XocDiaPlayer::kSellButton); },
       XocDiaCommand::BanCua,
       {},
       {serverPacket(XocDiaCommand::BanCua, Byte(id(Door::ThreeBlack)))},
       XocDiaPlayer::kSellButton,
       "xocdia-sale-held"},
      {"covering every door",
       selling,
       [this] { tapPicture(XocDiaPlayer::kCoverAllButton); },
       XocDiaCommand::CaiCan,
       {},
       {},
       XocDiaPlayer::kCoverAllButton},
      {"the back arrow between games",
       [this] { join(seated()); },
       [this] { tapPicture("back_icon.png"); },
       TableCommand::UserExitRoom,
       {},
       {}},
  };
  // Taking the packets empties the list, so each call counts what was sent since the one before.
  const auto sentOf = [this](CommandId command) {
    return std::ranges::count(takePackets(), command.value, &SentPacket::commandId);
  };
  // A control without a picture counts as live, since there is no greying to look for. What it
  // sends is still checked.
  const auto isLive = [this](const char* picture) { return picture == nullptr || buttonShowing(picture).isEnabled(); };
  for (const auto& [what, reach, tapControl, command, othersEchoes, answers, picture, screen] : controls) {
    SCOPED_TRACE(what);
    // Starts the next control at a fresh table, so that nothing held by the last one carries over.
    if (isAtTable()) reconnect();
    reach();
    (void)takePackets();
    // Both taps come before any answer, so the second one meets a control already held.
    tapControl();
    tapControl();
    EXPECT_EQ(sentOf(command), 1);
    EXPECT_TRUE(picture == nullptr || !isLive(picture)) << "greyed";
    if (screen) saveScreen(screen);
    for (const CPacket& echo : othersEchoes) receive(echo);
    // One more tap after the other players' packets: if one of them had released the control, a
    // second request would go out here.
    tapControl();
    EXPECT_EQ(sentOf(command), 0) << "still held";
    for (const CPacket& answer : answers) {
      receive(answer);
      EXPECT_TRUE(isLive(picture)) << "after the answer " << answer.commandId;
      // The double tap checks the release and also leaves the control held again, ready for the
      // next answer in the row.
      tapControl();
      tapControl();
      EXPECT_EQ(sentOf(command), 1) << "after the answer " << answer.commandId;
    }
  }
}

// Without a dealer, the refund that evens the two big doors closes the betting: a door tapped then sends nothing.
TEST_F(XocDiaTable, TheRefundAtTheCloseOfBettingClosesTheDoors) {
  openBetting();
  // Even holds 3,000 and odd nothing, so evening the two doors out sends the full 3,000 back.
  receive(betPlaced(1, Door::Even, 0, 3000, 3000));
  receive(refunded(Door::Even, 0, {{1, 3000}}));
  EXPECT_FALSE(find<XocDiaBetView>());
  // Both doors are tapped, the one refunded and the one without bets, as the closing holds for the
  // whole table.
  tap(door(Door::Even));
  tap(door(Door::Odd));
  EXPECT_THAT(takePackets(), IsEmpty());
}

TEST_F(XocDiaTable, RefusalsExplainThemselves) {
  openBetting();
  // The order matters, since the texts are expected in it. Code 2 means different things for the
  // two commands. Eight refusals give seven texts, because the last one shows nothing.
  const std::pair<CommandId, int> refusals[] = {
      {XocDiaCommand::RegisterFail, 1}, {XocDiaCommand::RegisterFail, 2}, {XocDiaCommand::RegisterFail, 9},
      {XocDiaCommand::BetFail, 1},      {XocDiaCommand::BetFail, 3},      {XocDiaCommand::BetFail, 5},
      {XocDiaCommand::BetFail, 2},      {XocDiaCommand::BetFail, 4},
  };
  std::vector<std::string> shown;
  for (const auto& [command, code] : refusals) {
    // Taken before each refusal, so that just the text that is new afterwards counts, not labels
    // or notices already there.
    const std::vector<std::string> before = texts();
    receive(command, Byte(code));
    run(0.1F);
    for (const std::string& text : texts()) {
      if (std::ranges::find(before, text) == before.end()) shown.push_back(text);
    }
    run(1.5F);
  }
  EXPECT_THAT(shown, ElementsAre("Làm cái cần có ít nhất 100K", "Đã có người đăng ký làm cái", "notiRegisterFail 9",
                                 "Đã hết giờ đặt cược", "Vượt quá mức cược tối đa", "Bạn không đủ tiền.",
                                 "notiRegisterFail 2"));
}

// Follows the gold through refund and pay-out, including the cases where a chair's player is no
// longer the one who bet.
TEST_F(XocDiaTable, RefundsAndPayOutsMoveTheRightGold) {
  join(seated());
  receive(started());
  run(kShakeSeconds);
  // Before the settings no chip has a value: the fewest coins fly, and nothing is divided by zero.
  receive(betPlaced(0, Door::Even, 0, 4000, 4000));
  receive(betPlaced(1, Door::Odd, 0, 3000, 3000));
  // 4,000 on even less 3,000 leaves 1,000, both as the player's bet and as the door's total.
  receive(refunded(Door::Even, 1000, {{0, 3000}}));
  EXPECT_EQ(door(Door::Even).getBet(), 1000);
  EXPECT_EQ(door(Door::Even).getTotal(), 1000);
  EXPECT_EQ(coinsFlying(), 3);
  EXPECT_FALSE(find<XocDiaBetView>());
  run(0.4F);
  // The bet took nothing off the shown gold, as its chip had no value yet. The refund therefore
  // ends above the start.
  EXPECT_EQ(goldOf(0), kGold + 3000);
  EXPECT_EQ(seat(0)->getBet(Door::Even), 1000);

  // A refund larger than the bet leaves it at nothing.
  receive(refunded(Door::Odd, 0, {{1, 5000}}));
  run(0.4F);
  // 3,000 less 5,000 would be negative, so the bet stops at zero. The gold still rises by the full
  // 5,000.
  EXPECT_EQ(seat(1)->getBet(Door::Odd), 0);
  EXPECT_EQ(goldOf(1), kGold + 5000);

  // Chair 2 leaves before the bowl opens, and a newcomer takes the chair: neither is paid.
  receive(result(id(Door::FourRed), {{0, 1000, 1000}, {1, 0, -3000}, {2, 500, 500}}));
  // Both changes fall between the result and its pay-out. The pay-out must therefore go by the
  // player it was meant for and not just by the chair number.
  receive(TableCommand::UserExitRoom, Byte(2));
  receive(newcomer(2));
  run(kPayOutSeconds);
  EXPECT_EQ(goldOf(0), kGold + 3000 + 2000);
  // The loser's -3,000 leaves the gold as it was.
  EXPECT_EQ(goldOf(1), kGold + 5000);
  // The newcomer keeps the 50 brought along. Paying by chair would have made it 1,050.
  EXPECT_EQ(goldOf(2), 50);
  EXPECT_TRUE(findPicture("contentBaCay/win.png"));
}

// Numbers from the server are used to pick chairs, doors and chips, so each kind is sent out of
// range. The table must neither break nor change anything for them.
TEST_F(XocDiaTable, ImpossibleChairsDoorsAndCountsAreIgnored) {
  openBetting(1);
  // The chairs run from 0 to 8, so 9 is the first one past the end.
  for (const int chair : {9, 255, -1}) {
    receive(betPlaced(chair, Door::Even, 0, 1000, 1000));
    receive(XocDiaCommand::ReBet, Byte(chair), Int(500), list<Raw, Count::Byte>({group(Byte(0), Long(9999))}));
    receive(refunded(Door::Odd, 0, {{chair, 1000}}));
    receive(XocDiaCommand::UpdatePlayerData, Byte(chair), Long(1));
    receive(TableCommand::UserExitRoom, Byte(chair));
    receive(TableCommand::ChatMessage, Byte(chair), String("Ai"), String("Chào"));
  }
  // Door 4 has no place to bet, and 7 and 200 are no doors at all.
  for (const int bad : {4, 7, 200}) {
    receive(XocDiaCommand::Bet, Byte(1), Int(1000), Byte(bad), Byte(0), Long(1000));
    receive(XocDiaCommand::BanCua, Byte(bad));
    receive(XocDiaCommand::TraLaiTienTaiCua, Byte(bad), Int(0), list<Raw, Count::Byte>({group(Byte(1), Int(9))}));
  }
  // A chip index out of range costs nothing that can be shown.
  receive(betPlaced(1, Door::Odd, 77, 1000, 1000));
  receive(XocDiaCommand::GameResult, Byte(9), Bool(false), list<Raw, Count::Byte>({}));
  // Its amount for door 5 is not taken over: even is still at zero below. The similar packet at
  // the end, whose first byte is 1, is acted on.
  receive(TableCommand::ViewInfo, Byte(0), list<Bool>({}), list<Byte>({5}), list<Int>({1 << 30}), Byte(0), Int(5));
  // Time for anything delayed to happen before the checks.
  run(3);
  EXPECT_EQ(door(Door::Even).getTotal(), 0);
  EXPECT_EQ(door(Door::FourRed).getTotal(), 0);
  // The bad chip spoils just the gold's side of that bet: the door takes the total from the
  // packet, while the player's gold stays whole.
  EXPECT_EQ(door(Door::Odd).getTotal(), 1000);
  EXPECT_EQ(goldOf(1), kGold);
  // None of the impossible departures removed one of the three players.
  EXPECT_EQ(table().getSeats().size(), 3U);
  EXPECT_THAT(litDoors(), IsEmpty());
  // A 3101 whose door and amount lists differ in length.
  receive(TableCommand::ViewInfo, Byte(1), list<Bool>({}), list<Byte>({5, 6, 0}), list<Int>({7000}), Byte(0), Int(5));
  // Door 5 pairs with 7,000, and doors 6 and 0 have no amount. Odd drops from 1,000 to 0, so the
  // packet replaces the old totals and does not add to them.
  EXPECT_EQ(door(Door::Even).getTotal(), 7000);
  EXPECT_EQ(door(Door::Odd).getTotal(), 0);
}

// The snapshot alone must rebuild seats, bets and betting. No settings and no start of a game come
// before it.
TEST_F(XocDiaTable, AReconnectIntoARunningGameCountsAsPlaying) {
  join(snapshot({.dealer = 1}));
  EXPECT_TRUE(controller().isPlaying());
  EXPECT_EQ(door(Door::Even).getBet(), 2000);
  EXPECT_EQ(door(Door::Even).getTotal(), 5000);
  EXPECT_EQ(seat(0)->getBet(Door::Even), 2000);
  EXPECT_EQ(chipsShown(), 4U);
  (void)takePackets();
  // An automatic start does not interrupt a running game.
  receive(TableCommand::UpdateAutoStart, Bool(true), Int(9));
  EXPECT_EQ(controller().getGameState(), GameState::Playing);

  pressBack();
  EXPECT_TRUE(showsText("Bạn sẽ rời bàn khi ván này kết thúc."));
  run(3.5F);
  // Back works as a switch during a game: the first press registers the leave, the second cancels
  // it, and the third registers it again.
  pressBack();
  EXPECT_TRUE(showsText("Bạn đã hủy đăng ký rời bàn."));
  pressBack();
  // Nothing is sent while the game runs. The request to leave goes out when it ends.
  EXPECT_THAT(takePackets(), IsEmpty());
  receive(TableCommand::GameEnd);
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::UserExitRoom)));
}

TEST_F(XocDiaTable, SnapshotsOfTheOtherPhases) {
  // The player deals and the table is at the sale, so the sell buttons must be there without a
  // separate signal that the sale started.
  join(snapshot({.ownStatus = 1, .dealer = 0, .step = 7}));
  EXPECT_TRUE(controller().isPlaying());
  EXPECT_EQ(findPictures(XocDiaPlayer::kSellButton).size(), 6U);
  EXPECT_FALSE(findText("Đặt"));

  reconnect();
  // An ended game with the player outside it: the table opens without betting.
  join(snapshot({.phase = 2, .ownStatus = 5}));
  EXPECT_FALSE(controller().isPlaying());
  EXPECT_EQ(controller().getGameState(), GameState::Ended);
  EXPECT_FALSE(find<XocDiaBetView>());

  // A refused snapshot still opens the table, to leave it.
  reconnect();
  join(snapshot({.errorCode = 1}));
  // The request to leave goes out on its own, without a tap.
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::UserExitRoom)));
}

// Status 5 on the player's own chair makes a watcher. The client then asks for the doors by
// itself, as being seated does not tell what lies on them.
TEST_F(XocDiaTable, AWatcherAsksForTheDoorsAndNewcomersWatchARunningGame) {
  join(seated(statuses({5, 3, 3})));
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::RequestViewInfo)));
  EXPECT_TRUE(findPicture("mb_dangxem.png"));
  // Doors and amounts are two lists matched by position: 4,000 for door 5 and 9,000 for door 6.
  receive(TableCommand::ViewInfo, Byte(1), list<Bool>({}), list<Byte>({5, 6}), list<Int>({4000, 9000}), Byte(3),
          Int(7));
  EXPECT_EQ(door(Door::Even).getTotal(), 4000);
  EXPECT_EQ(door(Door::Odd).getTotal(), 9000);
  // The first flag is false, so chair 0 stays out of this game and gets no bet view even after the
  // shake.
  receive(TableCommand::GameStart, Bool(true), Int(1), Int(0), Int(15), list<Bool>({false, true, true}));
  run(kShakeSeconds);
  EXPECT_FALSE(find<XocDiaBetView>());

  receive(newcomer(4));
  // Someone who arrives during the game is drawn faded, and without a badge of their own.
  EXPECT_LT(findText("Mới")->getOpacity(), 255);
  EXPECT_EQ(findPictures("mb_dangxem.png").size(), 1U);
}

TEST_F(XocDiaTable, TheHistoryShowsTheLatestFifteenAndLightsTheWinners) {
  join(seated());
  std::vector<int> history(15, id(Door::FourBlack));
  // Puts a single different mark at the old end of a full strip, so its loss shows which end gives
  // way.
  history.front() = id(Door::FourRed);
  receive(settings(kNoDealer, history));
  EXPECT_EQ(marks(), 15U);
  EXPECT_EQ(marks(id(Door::FourRed)), 1U);
  receive(started());
  receive(result(id(Door::TwoAndTwo), {}));
  run(kPayOutSeconds);
  // The new result makes sixteen, so the oldest goes. The four red at the front disappears and two
  // and two comes in.
  EXPECT_EQ(marks(), 15U);
  EXPECT_EQ(marks(id(Door::FourRed)), 0U);
  EXPECT_EQ(marks(id(Door::TwoAndTwo)), 1U);
  // Two reds and two blacks have no door of their own, so even is lit alone.
  EXPECT_THAT(litDoors(), ElementsAre(Door::Even));
  EXPECT_TRUE(findPicture("Text/result4.png"));
  EXPECT_EQ(player.facesInBowl(), std::pair(2, 2));
}

// The banner of a result lies over its door, but leaves the door's amounts readable.
TEST_F(XocDiaTable, AResultBannerLeavesTheAmountsOfItsDoorInSight) {
  join(seated());
  // Two and two has no door of its own, so its banner belongs over even. Three red lies over its
  // own door.
  for (const auto& [shown, lit] : {std::pair(Door::ThreeRed, Door::ThreeRed), std::pair(Door::TwoAndTwo, Door::Even)}) {
    receive(started());
    receive(result(id(shown), {}));
    run(kPayOutSeconds);
    const auto banner = findPicture(fmt::format("Text/result{}.png", id(shown)));
    ASSERT_TRUE(banner) << id(shown);
    const Rect covered = banner->getWorldBox();
    // The banner has to touch the door, or keeping clear of the amounts would be no achievement.
    EXPECT_TRUE(covered.intersects(door(lit).getWorldBox())) << id(shown);
    int boxes = 0;
    for (const std::string_view picture : {"bg_text.png", "bg_chiptong.png"}) {
      for (const auto& box : findPictures(picture)) {
        // Every door has such boxes, so the parent tells which belong to this one.
        if (box->getParent() != &door(lit)) continue;
        ++boxes;
        EXPECT_FALSE(covered.intersects(box->getWorldBox())) << id(shown) << " " << picture;
      }
    }
    // Both boxes must have been found. With none, the loop above would pass without comparing
    // anything.
    EXPECT_EQ(boxes, 2) << id(shown);
    // Ends the game and lets the result clear, so that the second round does not see the first
    // one's banner.
    receive(TableCommand::GameEnd);
    run(3);
  }
}

TEST_F(XocDiaTable, TheBowlShakesOpensAndClosesWhenTheTableEmpties) {
  join(seated());
  receive(started());
  // The shake is drawn as five pictures in turn, so any one of them means that it is going on.
  const auto isShaking = [this] {
    for (int frame = 1; frame <= 5; ++frame) {
      if (findPicture(fmt::format("contentXocDia/xoc{}.png", frame))) return true;
    }
    return false;
  };
  run(0.5F);
  EXPECT_TRUE(isShaking());
  // The separate lid is hidden while the shaking pictures stand in for it.
  EXPECT_FALSE(findPicture("batup.png"));
  // Now 1.5 seconds in, past the 1.1 of the shake.
  run(1);
  EXPECT_FALSE(isShaking());
  // Resting centred on the dish is the closed position, kept to compare with the opened and the
  // closed-again lid.
  const Vec2 closed = findPicture("batup.png")->getWorldBox().center();
  EXPECT_EQ(closed, findPicture("dia.png")->getWorldBox().center());

  receive(result(id(Door::ThreeBlack), {}));
  run(kPayOutSeconds);
  EXPECT_NE(findPicture("batup.png")->getWorldBox().center(), closed);
  receive(TableCommand::UserExitRoom, Byte(1));
  // With the second departure the player is alone. The lid then closes and the lights go out
  // without waiting for the end of the game.
  receive(TableCommand::UserExitRoom, Byte(2));
  run(0.4F);
  EXPECT_EQ(findPicture("batup.png")->getWorldBox().center(), closed);
  EXPECT_THAT(litDoors(), IsEmpty());
}

TEST_F(XocDiaTable, ChatShowsOverItsSeatAndSilenceEndsTheTable) {
  openBetting();
  receive(TableCommand::ChatMessage, Byte(1), String("Khách 1"), String("Chẵn đi cả nhà"));
  EXPECT_TRUE(showsText("Chẵn đi cả nhà"));
  fallSilent();
  // Still at the table after 19 seconds of silence and at the login scene after 22, so the limit
  // lies between the two.
  run(19);
  EXPECT_TRUE(isAtTable());
  run(3);
  EXPECT_TRUE(isAtLoginScene());
}

TEST_F(XocDiaTable, GoldFromTheMiniGameReachesTheSeat) {
  openBetting();
  // This packet names the player by user id, and 101 is chair 1. The one further down names the
  // chair itself.
  receive(LobbyCommand::UpdateGoldFromMiniGame, Int(101), Byte(0), Long(5555));
  EXPECT_EQ(goldOf(1), 5555);
  // An amount beyond 32 bits, which would be cut off if any step on its way to the seat were
  // narrower than 64.
  receive(XocDiaCommand::UpdatePlayerData, Byte(2), Long(1LL << 40));
  EXPECT_EQ(goldOf(2), 1LL << 40);
}

// The steps for trying the table out by hand, which no control offers.
// No command leads to these two; called, they move only the player's own game between its playing states.
TEST_F(XocDiaTable, ReadyAndUnreadyMoveOnlyThePlayersOwnGame) {
  join(seated());
  // Before a game there is no playing state to move from, so the call changes nothing.
  controller().ready(0);
  EXPECT_NE(controller().getGameState(), GameState::Revealing) << "not while nothing is played";
  openBetting();
  // Chair 1 is another player, so the own game stays where it was.
  controller().ready(1);
  EXPECT_EQ(controller().getGameState(), GameState::Playing);
  controller().ready(0);
  EXPECT_EQ(controller().getGameState(), GameState::Revealing);
  // The changed state still counts as playing, and unready leads back from it.
  EXPECT_TRUE(controller().isPlaying());
  controller().unready(0);
  EXPECT_EQ(controller().getGameState(), GameState::Playing);
}

TEST_F(XocDiaTable, TheTryOutStepsFillTheTableAndThenChat) {
  // Just the player's chair is taken, which leaves eight to fill, one for each step.
  join(seated(statuses({1})));
  for (int step = 0; step < 8; ++step) controller().nextStep();
  for (int chair = 1; chair < 9; ++chair)
    EXPECT_EQ(table().getSeat(chair)->getProfile().getPlayer().name, fmt::format("Chair_{}", chair));
  // With no chair left to fill, the ninth step goes on to chat.
  controller().nextStep();
  EXPECT_TRUE(showsText("Tetsdf sdfs df"));

  controller().testData();
  // Afterwards all nine chairs are playing, the player's included.
  EXPECT_EQ(controller().getSeating().getChairs(SeatStatus::Playing).size(), 9);
  EXPECT_EQ(controller().getCheatGroupId(), 0);
}

}  // namespace
}  // namespace cardhall::test::xocdia
