// Whole games by taps, against the sandbox's referees and bots.
#include "core/model/UserVO.h"
#include "sandbox/Sandbox.h"
#include "sandbox/games/SheddingBot.h"
#include "sandbox/room/Room.h"
#include "tests/games/shedding/SheddingFixture.h"
#include "tests/players/Ledger.h"

namespace cardhall::test::shedding {
namespace {

// The player has seat 0, and the first cards of a fixed deal.
constexpr int kOwn = 0;

// An app taken from the lobby to a sandbox table. The plan has to be handed over before sitDown,
// because it applies to the next table only; set later, it would miss the table that the player
// sits at.
struct Game : AppDriver {
  explicit Game(const char* gameId, sandbox::TablePlan plan = {}, const AppOptions& options = {}) : AppDriver(options) {
    enterLobby(gameId);
    sandbox().planNextTable(std::move(plan));
    sitDown();
  }

  bool waitForPicture(const char* picture) {
    const bool hasCome = waitFor(
        picture, [&] { return findPicture(picture) != nullptr; }, 60);
    // These 0.4 seconds pass whether or not the picture came; the returned value tells which.
    run(0.4F);
    return hasCome;
  }

  void cutAndComeBack() {
    sandbox().cut();
    // ASSERT_TRUE leaves the function with a bare return, so this helper has to stay void. It ends
    // only the helper, not the test that called it.
    ASSERT_TRUE(showsDialog("c_m2005", 3));
    tapOk();
    waitFor("the table", [this] { return isAtTable(); });
  }

  // Needs the player's room to exist: after leaving for the lobby findRoom yields nothing to ask.
  Gold gain() { return findRoom(*this)->gain(kOwn); }
};

// What a player could tell of the game from the screen.
std::string describeTable() {
  // The hand is sorted, so a rebuilt table may hold it in another order and still give the same
  // text. After the hand and the last play come the number of cards on the pile and then the
  // number of card sprites at each seat.
  std::string text = sorted(seat(kOwn)->getCards()) + " on " + lastPlay() + ", thrown " +
                     std::to_string(table().getPile().getChildren().size());
  for (const auto& hand : table().getSeats<SheddingSeat>()) text += ", " + std::to_string(hand->getSprites().size());
  return text;
}

struct Kind {
  // Becomes the last part of the test's name, so it has to be unique and made of letters and
  // digits.
  const char* name;
  const char* gameId;
  int mode;
  int bots;
};

class SheddingGames : public testing::TestWithParam<Kind> {};

TEST_P(SheddingGames, FollowOneAnotherWithTheGoldOfTheLedger) {
  Game game(GetParam().gameId, {.seat = 1, .bots = GetParam().bots, .mode = GetParam().mode});
  // All three games run at one table, so the gold and the seats that one game leaves behind are
  // where the next begins.
  for (int played = 0; played < 3; ++played) ASSERT_TRUE(playOneGame(game)) << "game " << played;
  // Not by the time running out.
  EXPECT_GT(game.sandbox().payloads(static_cast<int>(SheddingCommand::PlayCard)).size(), 5U);
}

// With the player added to the bots, the rows seat 4, 3, 2 and 4 people.
INSTANTIATE_TEST_SUITE_P(, SheddingGames,
                         testing::Values(Kind{"Traditional", game_id::kTienLenTT, 0, 3},
                                         Kind{"CardCounting", game_id::kTienLenDL, 1, 2},
                                         Kind{"WinnerTakesAll", game_id::kTienLenDL, 2, 1},
                                         Kind{"Sam", game_id::kSam, 0, 3}),
                         [](const auto& info) { return info.param.name; });

TEST(TienLenGame, ACutIsPaidAtOnceAndTheResultAfterwards) {
  // The 26 cards fill two hands of 13. The player's hand ends with 2s 2h, and the bot's holds all
  // four kings, with which it can cut the 2s thrown below.
  Game game(game_id::kTienLenDL,
            {.bots = 1,
             .mode = 1,
             .deal = ids("3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ac 2s 2h 4c 4d 4h 6c 6d 8c 8d 9c Ks Kc Kd Kh 3h")});
  game.waitForPicture(kThrowButton);
  throwCards(game, kSheddingText("2s"));
  game.waitForPicture("tlmn_tu_quy.png");
  // Read while the game is still going on: the two bets for the cut are gone before there is any
  // result.
  EXPECT_EQ(game.gain(), -2 * kBet);
  EXPECT_TRUE(isGoldAsInLedger(game));
  EXPECT_TRUE(playOneGame(game));
}

TEST(TienLenGame, AnInstantWinEndsTheGameBeforeATurn) {
  Game game(game_id::kTienLenTT, {.deal = ids("2s 2c 2d 2h")});
  game.waitForPicture("text_tuquyheo.png");
  game.run(1);
  game.saveScreen("tienlen-instant-win");
  ASSERT_TRUE(playToResult(game));
  game.run(1);
  game.saveScreen("tienlen-instant-win-reveal");
  EXPECT_TRUE(hasBadge(game, kOwn, "toi_trang.png"));
  // Six bets are two from each of the three other seats.
  EXPECT_EQ(game.gain(), 6 * kBet);
  EXPECT_TRUE(isGoldAsInLedger(game));
}

TEST(TienLenGame, TheRefereeRefusesIllegalPlaysAndMovesForASilentSeat) {
  Game game(game_id::kTienLenTT, {.deal = ids("3s 4c 5d 6h 6s 8c 9d Jh Js Qc Kd Ah 2s")});
  game.waitForPicture(kThrowButton);
  // Sent through the controller, since the hand would refuse such selections itself. In turn they
  // are two cards that form no play, a card the player does not hold, one card named twice, and no
  // card at all. The pass after them is refused as well, because the player has the lead.
  for (const char* cards : {"3s 4c", "3h", "6h 6h", ""}) table().getController().sendPlayCard(kSheddingText(cards));
  table().getController().sendPassTurn();
  game.run(18);
  EXPECT_EQ(describeTable(), "3s 4c 5d 6s 6h 8c 9d Js Jh Qc Kd Ah 2s on , thrown 0, 13, 13, 13, 13");

  // Makes 18 + 2.2 = 20.2 seconds without a valid move. The seat's time has then run out, and the
  // referee opens for it with 3s.
  game.run(2.2F);
  EXPECT_THAT(lastPlay(), testing::StartsWith("3s"));
  // No more input comes from here on, so the game can only finish if the referee keeps moving for
  // the silent seat.
  EXPECT_TRUE(game.runUntil([&] { return findRoom(game)->gamesFinished() == 1; }, 600));
}

TEST(TienLenGame, ThePlayerLeavesAfterTheGameWithTheGoldOfTheLedger) {
  Game game(game_id::kTienLenDL);
  game.waitForPicture(kArrangeButton);
  // Going back during a game does not leave at once: the game is played to its end first, and then
  // the lobby appears.
  game.pressBack();
  ASSERT_TRUE(playOneGame(game));
  ASSERT_TRUE(game.runUntil([&] { return game.isInLobby(); }));
  game.run(1);
  EXPECT_FALSE(findRoom(game));
  // Compares the gold that the client keeps with the sandbox's own account, now that the room is
  // gone.
  EXPECT_EQ(UserVO::gold, game.sandbox().gold(UserVO::userId));
}

TEST(TienLenGame, AWatcherIsDealtIntoTheNextGame) {
  Game game(game_id::kTienLenTT, {.runningFor = 15});
  game.run(0.5F);
  std::size_t cards = table().getPile().getChildren().size();
  for (const auto& hand : table().getSeats<SheddingSeat>()) cards += hand->getSprites().size();
  // 39 is 3 x 13: the cards of the three who play, whether in hand or on the pile, and none for
  // the watcher.
  EXPECT_EQ(cards, 39U);
  EXPECT_FALSE(game.findPicture("startbuttom/BAT.png")) << "a game is being played";
  game.saveScreen("tienlen-watch");

  ASSERT_TRUE(playOneGame(game));
  game.waitForPicture(kArrangeButton);
  EXPECT_EQ(seat(kOwn)->getCards().size(), 13U);
}

TEST(TienLenGame, ACutConnectionRebuildsTheTableInEveryPhase) {
  Game game(game_id::kTienLenTT);
  // The first cut comes when the game has just begun, the second during the player's turn and the
  // third at the result.
  ASSERT_TRUE(game.runUntil([] { return table().getController().isPlaying(); }));
  game.cutAndComeBack();

  for (int turns = 0; turns < 3; ++turns) {
    game.waitForPicture(kThrowButton);
    makeMove(game);
    game.run(1.5F);
  }
  game.waitForPicture(kThrowButton);
  // Taken while the table waits for the player, so no bot can move between the two texts.
  const std::string before = describeTable();
  game.cutAndComeBack();
  EXPECT_EQ(describeTable(), before);
  EXPECT_TRUE(game.findPicture(kThrowButton));

  ASSERT_TRUE(playToResult(game));
  game.cutAndComeBack();
  EXPECT_TRUE(isGoldAsInLedger(game));
  EXPECT_TRUE(playOneGame(game));
}

TEST(SamGame, ADeclarationThatNobodyStopsIsPaidByAll) {
  // Nine cards run from 6s to As and only Ac is left over, so two plays can empty the hand.
  Game game(game_id::kSam, {.deal = ids("6s 7c 8d 9h Ts Jc Qd Kh As Ac")});
  game.waitForPicture(kDeclareButton);
  // The offer is still open during this cut and has to be back afterwards, or there would be no
  // button to tap.
  game.cutAndComeBack();
  game.tapPicture(kDeclareButton);
  ASSERT_TRUE(playToResult(game));
  game.run(1.5F);
  EXPECT_TRUE(hasBadge(game, kOwn, "sam-thanh-cong.png"));
  EXPECT_EQ(game.gain(), 60 * kBet);
  EXPECT_TRUE(isGoldAsInLedger(game));
  game.saveScreen("sam-result");
}

TEST(SamGame, AStoppedDeclarationPaysForAll) {
  // The longest run is 5d 6c 7h and the highest card a king, so the others can beat what this hand
  // plays.
  Game game(game_id::kSam, {.deal = ids("3s 3c 5d 7h 9s 9c Jd Jh Ks 6c")});
  game.waitForPicture(kDeclareButton);
  game.run(2.2F);
  game.saveScreen("sam-declare");
  game.tapPicture(kDeclareButton);
  ASSERT_TRUE(playToResult(game));
  game.run(1.5F);
  EXPECT_TRUE(hasBadge(game, kOwn, "sam-that-bai.png"));
  EXPECT_TRUE(hasBadge(game, kOwn, "text_den.png"));
  // As much as a successful declaration wins, with the sign turned: the one who declared pays for
  // everybody.
  EXPECT_EQ(game.gain(), -60 * kBet);
  EXPECT_TRUE(isGoldAsInLedger(game));
  game.saveScreen("sam-failed");
}

// Plays until the player has chosen an answer of several cards, and saves that and the result.
void showGame(const std::string& name, const char* gameId, const AppOptions& options, std::string_view hand) {
  Game game(gameId, {.deal = ids(hand)}, options);
  ASSERT_TRUE(game.runUntil([] { return table().getController().isPlaying(); }));
  game.run(0.6F);
  game.saveScreen(name + "-deal");
  // Each round makes a move for the player, then looks for a play to answer. An answer of one card
  // or none does not end the loop, and the next round plays on.
  for (SheddingCards::List answer; answer.size() < 2;) {
    makeMove(game);
    game.run(1.5F);
    if (game.findPicture(kDeclineButton)) continue;
    ASSERT_TRUE(game.waitForPicture(kThrowButton));
    const auto& onTable = table().getPile().getLastPlay();
    // An empty last play means that the player leads, so there is nothing to answer.
    if (onTable.empty()) continue;
    // The bots' own chooser picks from the player's hand, so the cards selected for the picture
    // are a legal answer.
    answer = sandbox::chooseSheddingPlay(table().getVariant().logic(), onTable, seat(kOwn)->getCards());
    select(game, answer);
  }
  game.run(3);
  game.saveScreen(name + "-play");
  ASSERT_TRUE(playToResult(game));
  game.run(1.5F);
  game.saveScreen(name + "-result");
}

// Holds pairs of nines, jacks and aces, so that a pair on the table can be answered with two
// cards.
constexpr char kShowHand[] = "3c 5d 6s 7h 9c 9h Js Jd Qc Kh As Ah 2d";

TEST(TienLenGame, Screens) { showGame("tienlen", game_id::kTienLenTT, {}, kShowHand); }

TEST(TienLenGame, ScreensOnATallWindow) {
  showGame("tienlen-tall", game_id::kTienLenDL, {.window = {1280, 960}}, kShowHand);
}

}  // namespace
}  // namespace cardhall::test::shedding
