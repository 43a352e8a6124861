// What only Sam's table does.
#include "tests/games/shedding/SheddingFixture.h"
#include "ui/table/BonusNum.h"

namespace cardhall::test::shedding {
namespace {

// Drives a Sam table with server packets, some of them raw bytes, and checks the offer to declare,
// the badges, the chips and what the client sends back. Each test first seats the player through
// deal or join, then feeds packets one after another, so a later step builds on the table that the
// earlier ones left. One test uses a Tien Len table instead, to show that a declaration puts no
// badge there.
constexpr char kHand[] = "3s 4s 5c 6s 7d 9c 9h Js Kd 2h";
constexpr char kBackButton[] = "back_icon.png";

CPacket offer(int seconds = 5) { return serverPacket(SheddingCommand::SamRequest, Byte(seconds)); }

TEST_F(SamTable, ADeclarationInTheServersBytes) {
  deal(kHand);
  receiveFrame(hex("80 00 05 01 0B DB 00  05"));
  receiveFrame(hex("80 00 05 01 0B DC 00  03"));
  tapPicture(kDeclareButton);
  EXPECT_EQ(toHex(takeBytes()), "90 00 03 01 0B D8");
  run(1);
  EXPECT_TRUE(shows(kDeclareButton));
  EXPECT_TRUE(hasBadge(3, "text_huysam.png"));

  // Another seat's declaration closes the player's offer: the button and the refusal badge both
  // go, and seat 2 gets the badge of the declarer.
  receiveFrame(hex("80 00 05 01 0B D8 00  02"));
  run(1);
  EXPECT_FALSE(shows(kDeclareButton) || shows("text_huysam.png"));
  EXPECT_TRUE(hasBadge(2, "dang-bao-sam.png"));

  receiveFrame(hex("80 00 06 01 0B DA 00  02 00"));
  // The amount in this frame is 256 and its last two bytes are seats: seat 1 loses 256 chips and
  // seat 3 gains them.
  receiveFrame(hex("80 00 0E 01 0B D0 00  00 00 00 00 00 00 01 00  01 03"));
  run(1);
  EXPECT_TRUE(hasBadge(0, "text_chatsamthanhcong.png"));
  EXPECT_TRUE(hasBadge(2, "sam-that-bai.png"));
  EXPECT_FALSE(shows("dang-bao-sam.png"));
  EXPECT_EQ(seat(1)->getProfile().getChip(), kOpponentGold - 256);
  EXPECT_EQ(seat(3)->getProfile().getChip(), kOpponentGold + 256);
}

TEST_F(SamTable, TheOfferEndsByCancellingByTimeOrByATurn) {
  deal(kHand);
  receive(offer());
  tapPicture(kDeclineButton);
  EXPECT_FALSE(shows(kDeclareButton));
  EXPECT_EQ(toHex(takeBytes()), "90 00 03 01 0B DC");

  receive(offer(2));
  // A turn that names no seat leaves the offer open, so it is time that ends it: 5 seconds run
  // against an offer of 2.
  receive(turn(kNoSeat));
  EXPECT_TRUE(shows(kDeclareButton));
  run(5);
  EXPECT_FALSE(shows(kDeclareButton));

  receive(offer());
  receive(turn(Seats::kTop, true));
  EXPECT_FALSE(shows(kDeclareButton));
  tap(winSize().center() + Vec2{0, 10});
  EXPECT_THAT(takePackets(), IsEmpty());
}

TEST_F(SamTable, OnlyAPlayerIsAskedAlsoAfterComingBack) {
  join(joined({.statuses = {3, 3, 4, 0}}));
  receive(offer());
  EXPECT_FALSE(shows(kDeclareButton));

  reconnect();
  // No offer packet follows the reconnect, so the snapshot alone has to bring the button back;
  // built with 6, it shows the countdown at 5.
  join(snapshot(kNoSeat, 6));
  ASSERT_TRUE(shows(kDeclareButton));
  EXPECT_EQ(find<BonusNum>()->getString(), "5");

  reconnect();
  join(snapshot());
  EXPECT_FALSE(shows(kDeclareButton));
}

TEST_F(SamTable, TwoQuickTapsOnTheBackArrowAskToLeaveOnce) {
  join(joined());
  tapPicture(kBackButton);
  tapPicture(kBackButton);
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::UserExitRoom)));
}

TEST_F(TienLenTable, KnowsNoDeclaration) {
  deal(kHand);
  settle(serverPacket(SheddingCommand::SamDeclare, Byte(0)));
  EXPECT_FALSE(shows("dang-bao-sam.png"));
}

TEST_F(SamTable, TheLastCardIsAnnouncedAndMayNotBeATwo) {
  deal("9c Kd 2h");
  // Nine cards leave the top seat with one, which is announced. The player's 9c leaves two, Kd and
  // 2h, which is not.
  receive(played(Seats::kTop, "3s 4s 5s 6s 7s 8s 9s Ts Js"));
  receive(turn(Seats::kOwn, true));
  settle(played(Seats::kOwn, "9c"));
  EXPECT_TRUE(hasBadge(Seats::kTop, "bao_con1cay.png"));
  EXPECT_FALSE(hasBadge(Seats::kOwn, "bao_con1cay.png"));

  // Throwing Kd would leave 2h as the last card, so a tip refuses it. Throwing 2h first is the way
  // out.
  throwCards(*this, kSheddingText("Kd"));
  EXPECT_TRUE(showsText(textOf("c_m3023")));
  receive(played(Seats::kOwn, "2h"));
  settle(played(Seats::kTop, "As"));
  EXPECT_TRUE(hasBadge(Seats::kOwn, "bao_con1cay.png"));
  EXPECT_FALSE(hasBadge(Seats::kTop, "bao_con1cay.png"));
}

TEST_F(SamTable, RanksHaveNoPlacesBetweenAndOneForWhoPaysForAll) {
  deal(kHand);
  settle(result({0, 0, 0, 0}, {10, 2, 7, 3}, {1, 0, 0, 1}));
  EXPECT_TRUE(hasBadge(0, "text_den.png"));
  EXPECT_TRUE(hasBadge(1, "bet.png"));
  // Looks for no badge of whatever picture, where a check by name would miss a wrong one.
  EXPECT_THAT(seat(2)->getBadges().getChildren(), IsEmpty());
  EXPECT_TRUE(hasBadge(3, "cong.png"));
}

}  // namespace
}  // namespace cardhall::test::shedding
