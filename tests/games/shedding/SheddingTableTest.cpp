// Sitting down, coming back, leaving, and the end of a game.
#include "games/tienlen_sam/shedding/view/SheddingDeck.h"
#include "tests/games/shedding/SheddingFixture.h"
#include "ui/table/BonusNum.h"

namespace cardhall::test::shedding {
namespace {

constexpr char kStartButton[] = "startbuttom/BAT.png";
constexpr char kBackButton[] = "back_icon.png";
constexpr char kWaitingNotice[] = "ulti/stt_00.png";

// The chair must be taken, because seat() yields nothing for a player who has gone and the result
// is dereferenced here.
Gold goldOf(int chair) { return seat(chair)->getProfile().getChip(); }

// Pins the wire format with literal frames, which the packet helpers cannot do, since a mistake in
// a helper could hide the same mistake in the reader. In each frame, the two bytes after the first
// give the length of what follows them, and the command number comes after one more byte.
TEST_F(TienLenTable, SpeaksTheServersBytes) {
  deal("3s 4s 4c Kh");
  // Length 7, command 0B CA, no error, then seat 2, 20 (hex 14) for the time, and 1 for a new
  // trick.
  receiveFrame(hex("80 00 07 01 0B CA 00  02 14 01"));
  throwCards(*this, kSheddingText("4s 4c"));
  EXPECT_EQ(toHex(takeBytes()), "90 00 08 01 0B CD 02 00 02 04 05");

  // The list is a two-byte count and one byte per card, here 4s and 4c, and the seat follows as
  // four bytes. The player's own cards leave the hand on this echo, so 3s and Kh remain.
  receiveFrame(hex("80 00 0E 01 0B CD 00  00 00 00 02 04 05 00 00 00 02"));
  receiveFrame(hex("80 00 0E 01 0B CD 00  00 00 00 02 30 33 00 00 00 03"));
  EXPECT_EQ(sorted(seat(Seats::kOwn)->getCards()), "3s Kh");
  EXPECT_EQ(lastPlay(), "2s 2h");

  receiveFrame(hex("80 00 07 01 0B CA 00  02 14 00"));
  tapPicture(kPassButton);
  EXPECT_EQ(toHex(takeBytes()), "90 00 03 01 0B CE");

  // A fine of more than 32 bits for seat 0, of which seat 1 gets 30.
  receiveFrame(hex("80 00 16 01 0B D0 00  FF FF FF FF 00 00 00 00  00 01  00 00 00 00 00 00 00 1E"));
  // FF FF FF FF 00 00 00 00 is minus 2 to the power of 32 as a signed 64-bit number. Reading only
  // 32 bits would give 0 and leave the gold unchanged.
  EXPECT_EQ(goldOf(0), kOpponentGold - 0x1'0000'0000);
  EXPECT_EQ(goldOf(1), kOpponentGold + 30);

  // The three lists have different lengths: one change of 7, four ranks and two flags. The reader
  // must cope with lists shorter than the number of seats.
  receiveFrame(hex("80 00 18 01 0B C8 00  00 01 00 00 00 00 00 00 00 07  00 04 01 02 03 04  00 02 00 00"));
  EXPECT_TRUE(hasBadge(0, "nhat.png"));
  EXPECT_EQ(toHex(takeBytes()), "90 00 03 01 0D 48");

  receiveFrame(hex("80 00 04 01 0B D7 00"));
  ASSERT_TRUE(showsDialog("c_m3001"));
  tapOk();
  EXPECT_EQ(toHex(takeBytes()), "90 00 03 01 0B D7");
}

TEST_F(TienLenTable, OpensOnceAndSeatsEveryoneAroundThePlayer) {
  // A turn that arrives before any table exists must not open one.
  receive(turn(0));
  EXPECT_FALSE(isAtTable());

  join(joined());
  const SheddingView* first = &table();
  // The player sits at the bottom and the seats go round from there: 3 on the left, 0 at the top,
  // 1 on the right.
  EXPECT_LT(seat(Seats::kOwn)->getCenterOnTable().y, 100);
  EXPECT_LT(seat(Seats::kLeft)->getCenterOnTable().x, 100);
  EXPECT_GT(seat(Seats::kTop)->getCenterOnTable().y, 600);
  EXPECT_GT(seat(Seats::kRight)->getCenterOnTable().x, 1100);
  EXPECT_TRUE(holdsWakeLock());

  // These packets reach a table that is already open. The second join names the player alone, the
  // first snapshot gives the player the turn and the last one is an error, yet the same table
  // object keeps four seats, shows no throw button and sends nothing.
  settle(joined({.statuses = {0, 0, 1, 0}}));
  settle(snapshot());
  settle(snapshot(Seats::kOwn, 0, 1));
  EXPECT_EQ(&table(), first);
  EXPECT_THAT(takePackets(), IsEmpty());
  EXPECT_EQ(table().getSeats().size(), 4U);
  EXPECT_FALSE(shows(kThrowButton));
  EXPECT_THAT(takePackets(), IsEmpty());
}

TEST_F(TienLenTable, TheOwnerMayStartWhileThereIsCompany) {
  const auto arrival = serverPacket(TableCommand::NewUserJoin, Int(77), String(""), String("Mai"), Long(900), Long(0),
                                    Int(0), Int(0), Byte(0), Int(5), String(""), Byte(0));
  // The player owns the table but is alone, so the notice stands where the start button would be.
  join(joined({.statuses = {0, 0, 1, 0}, .ownerUserId = kUserId}));
  EXPECT_FALSE(shows(kStartButton));
  EXPECT_TRUE(shows(kWaitingNotice));

  settle(arrival);
  EXPECT_TRUE(shows(kStartButton));
  settle(serverPacket(TableCommand::UpdateAutoStart, Int(9), Byte(0)));
  EXPECT_TRUE(find<BonusNum>());
  saveScreen("tienlen-countdown");

  // When the last companion goes, the button and the running countdown must both go, or the owner
  // could start an empty table.
  settle(left(0));
  EXPECT_FALSE(shows(kStartButton));
  EXPECT_FALSE(find<BonusNum>());
  EXPECT_TRUE(shows(kWaitingNotice));

  settle(arrival);
  tapPicture(kStartButton);
  run(1);
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::StartGame)));
}

TEST_F(TienLenTable, AnOwnerWhoWatchesAGameIsOfferedTheStartOnlyAfterIt) {
  join(joined({.statuses = {3, 3, 4, 3}, .ownerUserId = kUserId}));
  EXPECT_FALSE(shows(kStartButton));
  settle(serverPacket(TableCommand::NewUserJoin, Int(77), String(""), String("Mai"), Long(900), Long(0), Int(0), Int(0),
                      Byte(0), Int(5), String(""), Byte(0)));
  // Ownership passes to the player while the others are still playing. Owning the table and having
  // company are not enough: the button must wait for the game to end.
  settle(serverPacket(TableCommand::UpdateOwnerRoom, Byte(0), Int(Seats::kOwn)));
  EXPECT_FALSE(shows(kStartButton));

  // Between games the owner may start again.
  receive(gameEnd());
  settle(newMatch());
  EXPECT_TRUE(shows(kStartButton));
}

TEST_F(TienLenTable, LeavingWaitsForTheEndOfTheGame) {
  deal("3s");
  // The tips alternate because each tap on the arrow turns the request to leave on or off. Three
  // taps leave it on; an even number would cancel it, and no exit would be sent at the end.
  for (const char* tip : {"c_m2502_2", "c_m2502_1", "c_m2502_2"}) {
    tapPicture(kBackButton);
    EXPECT_TRUE(showsText(textOf(tip)));
    run(5);
  }
  // A player who leaves during a game keeps the seat and its 13 cards on the table until the game
  // ends, when the seat is cleared.
  receive(left(Seats::kTop));
  EXPECT_EQ(seat(Seats::kTop)->getSprites().size(), 13U);
  EXPECT_THAT(takePackets(), IsEmpty());

  receive(gameEnd());
  EXPECT_FALSE(seat(Seats::kTop));
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::UserExitRoom)));
}

TEST_F(TienLenTable, TwoQuickTapsOnTheBackArrowAskToLeaveOnce) {
  join(joined());
  // No time passes between the taps, so the second comes before any answer to the first and must
  // not send another request.
  tapPicture(kBackButton);
  tapPicture(kBackButton);
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::UserExitRoom)));

  // The server started a game in place of an answer, so the leave asked for during it goes out at its end.
  receive(gameStart());
  tapPicture(kBackButton);
  receive(gameEnd());
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::UserExitRoom)));
}

// Leaves behind a short hand, a revealed card and badges, then starts again with no UpdateMatch
// between. GameStart itself must clear them. The hands are face down, so getCards is empty for the
// player too until UpdateMyCard comes.
TEST_F(TienLenTable, TheNextGameDealsFullHandsEvenWithoutANewMatch) {
  deal("3s 4s");
  receive(played(Seats::kTop, "5s 6s 7s"));
  receive(revealed(Seats::kTop, "Ks"));
  receive(result({0, 0, 0, 0}, {4, 2, 1, 3}));
  receive(gameEnd());
  settle(gameStart());

  EXPECT_FALSE(shows("nhat.png"));
  for (const auto& hand : table().getSeats<SheddingSeat>()) {
    EXPECT_EQ(hand->getSprites().size(), 13U);
    EXPECT_THAT(hand->getCards(), IsEmpty());
  }
  receive(result({-5, 5, 0, 0}, {4, 1, 2, 3}));
  EXPECT_EQ(goldOf(1), kOpponentGold + 5);
}

TEST_F(TienLenTable, RanksAreShownByTheTablesMode) {
  for (const auto mode : {SheddingMode::Traditional, SheddingMode::CardCounting, SheddingMode::WinnerTakesAll}) {
    // Only the traditional mode shows second and third place. In the others, each loser gets the
    // same badge: seat 0 wins 10 gold but still shows bet.png, since its rank is 2.
    const bool hasPlaces = mode == SheddingMode::Traditional;
    deal("3s", {.mode = mode});
    settle(result({10, -20, 30, -20}, {2, 3, 1, 4}, {0, 0, 0, 1}));
    EXPECT_TRUE(hasBadge(0, hasPlaces ? "nhi.png" : "bet.png"));
    EXPECT_TRUE(hasBadge(1, hasPlaces ? "ba.png" : "bet.png"));
    EXPECT_TRUE(hasBadge(2, "nhat.png"));
    // Seat 3 has the flag in neverPlayed, which decides its badge in every mode, even where places
    // are shown.
    EXPECT_TRUE(hasBadge(3, "cong.png"));
    EXPECT_EQ(goldOf(2), kGold + 30);
    // Starts afresh for the next mode. The gold expected is kGold + 30 in each round, so the
    // changes must not add up.
    reconnect();
  }
}

TEST_F(TienLenTable, ARevealPutsThePenaltyCardsFirstUnlessSomeoneWonAtOnce) {
  const auto countGreyed = [](int chair) {
    return std::ranges::count_if(seat(chair)->getSprites(), &CardSprite::isHighLight);
  };
  deal("3s");
  settle(revealed(Seats::kLeft, "4s 9d 2s Kh 2h"));
  // The twos move to the front and the other three cards, which countGreyed finds, follow in
  // order.
  EXPECT_EQ(handOf(Seats::kLeft), "2s 2h 4s 9d Kh");
  EXPECT_EQ(countGreyed(Seats::kLeft), 3);
  EXPECT_TRUE(shows("tlmn_thui.png"));
  saveScreen("tienlen-penalty");

  // After an instant win nobody pays for cards left in hand, so the next reveal keeps its plain
  // order and nothing is greyed.
  settle(serverPacket(SheddingCommand::SuddenWin, Int(Seats::kTop), Byte(SheddingInstantWin::DragonStraight)));
  settle(revealed(Seats::kRight, "4c 2c"));
  EXPECT_TRUE(shows("sanh-rong.png"));
  EXPECT_EQ(handOf(Seats::kRight), "4c 2c");
  EXPECT_EQ(countGreyed(Seats::kRight), 0);
}

TEST_F(TienLenTable, ASnapshotRebuildsARunningGame) {
  join(snapshot());
  run(1);
  EXPECT_EQ(sorted(seat(Seats::kOwn)->getCards()), "9s 9h Kd");
  EXPECT_EQ(lastPlay(), "5s 5c");
  // The hands hold 10 + 8 + 3 + 1 = 22 of the 52 cards dealt, so 30 have been played, the pair of
  // fives among them.
  EXPECT_EQ(table().getPile().getChildren().size(), 52U - 22);
  EXPECT_TRUE(hasBadge(Seats::kTop, "bo-luot.png"));
  EXPECT_TRUE(shows(kPassButton));
  EXPECT_TRUE(shows("icon_nhat_an.png"));

  tapPicture(kBackButton);
  EXPECT_THAT(takePackets(), IsEmpty());
  // The snapshot left this seat one card, so the ace empties the hand.
  settle(played(Seats::kLeft, "As"));
  EXPECT_THAT(seat(Seats::kLeft)->getSprites(), IsEmpty());
  // The seat held 8 cards by the snapshot's count, but the reveal lists two and replaces that
  // count.
  settle(revealed(Seats::kRight, "3s 4d"));
  EXPECT_EQ(seat(Seats::kRight)->getSprites().size(), 2U);
  receive(result({0, 0, 8, 0}, {4, 4, 1, 4}));
  EXPECT_EQ(goldOf(Seats::kOwn), kGold + 8);
}

// With no table open, a refused snapshot sends the player to the lobby and tells the server to
// free the seat.
TEST_F(TienLenTable, ARefusedSnapshotGivesTheSeatUp) {
  settle(snapshot(Seats::kOwn, 0, 1));
  EXPECT_TRUE(isInLobby());
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::UserExitRoom)));
}

TEST_F(TienLenTable, AWatcherAsksForTheGameAndMayLeaveAtOnce) {
  join(joined({.statuses = {3, 3, 4, 4}}));
  EXPECT_THAT(takePackets(), ElementsAre(sent(SheddingCommand::RequestViewInfo)));
  // Lists by seat who plays, the cards left, the ranks and the last play. Ranks of -1 are for
  // those not yet placed.
  settle(serverPacket(SheddingCommand::ViewInfo, list<Bool>({true, true, false, false}), list<Int>({0, 9, 0, 0}),
                      list<Int>({1, -1, -1, -1}), list<Int>(ids("Qs Qh"))));
  EXPECT_TRUE(hasBadge(0, "nhat.png"));
  EXPECT_EQ(seat(1)->getSprites().size(), 9U);
  EXPECT_EQ(lastPlay(), "Qs Qh");
  // Only two of the four play, so 26 cards were dealt. With 0 and 9 left in hand, 17 are on the
  // pile.
  EXPECT_EQ(table().getPile().getChildren().size(), 17U);

  receive(left(3));
  EXPECT_FALSE(shows(kWaitingNotice));
  tapPicture(kBackButton);
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::UserExitRoom)));

  // Without a seat of their own, watchers see the table as from seat 0, so seat 1 moves from the
  // right to the left.
  receive(newMatch({.own = kNoSeat}));
  EXPECT_FALSE(table().getOwnHand());
  EXPECT_LT(seat(1)->getCenterOnTable().x, 100);
  EXPECT_THAT(takePackets(), ElementsAre(sent(SheddingCommand::RequestViewInfo)));
}

TEST_F(TienLenTable, ImpossibleSeatsCardsAndCountsAreIgnored) {
  deal("3s 4s");
  // Just below and just above the valid seats, the largest byte, and a number that would be far
  // out of bounds as an index.
  for (const int chair : {-1, 4, 255, 1 << 30}) {
    receive(played(chair, "As"));
    receive(passed(chair));
    receive(revealed(chair, "As"));
  }
  // Ids end at 51, so 52 is the first invalid one. With no valid card left, nothing is laid down.
  receive(SheddingCommand::PlayCard, Short(0), list<Byte>({52, 255}), Int(0));
  EXPECT_EQ(lastPlay(), "");

  // 200 is no card and the second 7 is a repeat, so only 7 (4h) and 0 (3s) remain.
  receive(SheddingCommand::UpdateMyCard, Byte(0), list<Byte>({7, 200, 7, 0}));
  EXPECT_EQ(sorted(seat(Seats::kOwn)->getCards()), "3s 4h");
  receive(SheddingCommand::EndCard, Int(0), Int(1'000'000), list<Byte>({1}));
  EXPECT_EQ(handOf(0), "3c");
  // Counts are held between 0 and a full hand of 13. The packet also stops after two short lists,
  // and what is missing must not matter.
  receive(SheddingCommand::ViewInfo, list<Bool>({true, true}), list<Int>({1 << 30, -5}));
  EXPECT_EQ(seat(0)->getSprites().size(), 13U);
  EXPECT_THAT(seat(1)->getSprites(), IsEmpty());
}

TEST_F(TienLenTable, ChatShowsOverItsSeatAndSilenceEndsTheTable) {
  deal("3s");
  settle(serverPacket(TableCommand::ChatMessage, Byte(Seats::kLeft), String("Dũng"), String("Đánh nhanh lên bạn ơi")));
  ASSERT_TRUE(showsText("Đánh nhanh lên"));
  saveScreen("tienlen-chat");

  fallSilent();
  // The limit on silence lies between 19 and 22: the table is still open after the first run and
  // gone after the second.
  run(19);
  EXPECT_TRUE(isAtTable());
  run(3);
  EXPECT_TRUE(isAtLoginScene());
}

TEST_F(TienLenTable, TheOlderSeatsShowCardsAndAStatus) {
  // The last argument of create picks the class. Both casts must succeed, because the pointers are
  // used without a check. The player's deck draws faces, while the other draws as many backs as
  // its count.
  const auto own = std::dynamic_pointer_cast<OwnerSheddingDeck>(show(SheddingDeck::create({.userId = 1}, 0, true)));
  const auto other =
      std::dynamic_pointer_cast<OpposerSheddingDeck>(show(SheddingDeck::create({.userId = 2}, 1, false)));
  other->setPosition({100, 400});
  own->setCards(kSheddingText("4h 5s"));
  other->setCardCount(3);
  other->setStatus(SheddingDeck::Status::Passed);

  EXPECT_TRUE(shows("Cards_heart_4.png"));
  EXPECT_EQ(findPictures("card_back.png").size(), 3U);
  EXPECT_EQ(other->getContentSize(), Size(50, 200));
  EXPECT_TRUE(showsText("Bo luot"));
}

}  // namespace
}  // namespace cardhall::test::shedding
