// The player's hand, the pile, and the banners that plays set off.
#include "games/tienlen_sam/shedding/view/SheddingEffect.h"
#include "tests/games/shedding/SheddingFixture.h"
#include "ui/table/BonusNum.h"

namespace cardhall::test::shedding {
namespace {

// Plays packets and taps into a Tien Len table and checks what the player sees of it: buttons,
// selection, order of the hand, pile, banners and countdown. Most tests deal the same hand first
// and then alternate packets with taps. Cards leave the hand only when the server's echo arrives,
// so the tests look at the table both before and after it. Where something moves or fades, they
// let time run before looking.
constexpr char kHand[] = "3s 5s 5c 6s 6d 7c 7h 9s 9c 9d 9h Kd 2h";

TEST_F(TienLenTable, TheButtonsFollowTheTurn) {
  deal(kHand);
  EXPECT_TRUE(shows(kArrangeButton));
  EXPECT_FALSE(shows(kThrowButton));

  // The flag marks the lead of a new trick, where passing is not possible and so no pass button is
  // shown.
  receive(turn(Seats::kOwn, true));
  EXPECT_TRUE(shows(kThrowButton));
  EXPECT_FALSE(shows(kPassButton));

  receive(turn(Seats::kOwn));
  receive(SheddingCommand::PassInfo, list<Bool>({false, false, true, false}));
  tapPicture(kPassButton);
  EXPECT_THAT(takePackets(), IsEmpty());

  receive(turn(Seats::kLeft));
  EXPECT_FALSE(shows(kThrowButton) || shows(kPassButton));
}

TEST_F(TienLenTable, ATapIsCompletedToAnAnswer) {
  deal(kHand);
  settle(played(Seats::kRight, "4s 4c"));
  // With a pair of fours on the table, one tap on a six selects the other six too. A tap on a
  // selected card takes back that card alone.
  tapCard("6d");
  EXPECT_EQ(selection(), "6s 6d");
  tapCard("6s");
  EXPECT_EQ(selection(), "6d");
  tapCard("6d");

  // A single is answered by a single, until a second card shows that a cut is meant.
  settle(played(Seats::kRight, "2s"));
  tapCard("9c");
  EXPECT_EQ(selection(), "9c");
  tapCard("9h");
  EXPECT_EQ(selection(), "9s 9c 9d 9h");
}

TEST_F(TienLenTable, ARefusedSelectionSaysWhyAndSendsNothing) {
  deal(kHand);
  receive(played(Seats::kRight, "7d"));
  settle(turn(Seats::kOwn));
  // Measured against the 7d on the table: nothing selected, the same rank in a lower suit, a lower
  // rank, and two cards that form no play. Each has a tip of its own.
  const std::pair<const char*, const char*> refusals[] = {
      {"", "c_m3008"}, {"7c", "c_m3003"}, {"3s", "c_m3004"}, {"3s Kd", "c_m3002"}};
  for (const auto& [cards, tip] : refusals) {
    throwCards(*this, kSheddingText(cards));
    EXPECT_TRUE(showsText(textOf(tip))) << cards;
    EXPECT_EQ(selection(), "");
    run(5);
  }
  EXPECT_THAT(takePackets(), IsEmpty());
}

TEST_F(TienLenTable, CardsLeaveOnTheEchoWhichClearsTheSelection) {
  deal(kHand);
  receive(turn(Seats::kOwn, true));
  throwCards(*this, kSheddingText("3s"));
  // Throwing only sends the request, so the hand still has all 13 cards until the echo comes.
  EXPECT_EQ(seat(Seats::kOwn)->getCards().size(), 13U);

  // Selects a card that the echo does not contain, to show that the echo clears the whole
  // selection and not just the cards played.
  tapCard("Kd");
  settle(played(Seats::kOwn, "3s"));
  EXPECT_EQ(seat(Seats::kOwn)->getCards().size(), 12U);
  EXPECT_EQ(selection(), "");
}

TEST_F(TienLenTable, ADraggedCardLandsWhereItIsDropped) {
  deal(kHand);
  const std::pair<int, int> drags[] = {{0, 5}, {12, 0}, {3, 4}, {4, 3}, {7, 12}, {10, 2}};
  // Every drag starts from the order that the one before it left, so the rows cannot be read or
  // moved on their own.
  for (const auto& [from, to] : drags) {
    auto expected = seat(Seats::kOwn)->getCards();
    const Card card = expected[from];
    drag(pointOn(card), pointOn(expected[to]) + Vec2{12, 15});
    run(0.3F);
    // The target index counts in the hand without the dragged card. The first drag, 0 to 5, turns
    // 3s 5s 5c 6s 6d 7c 7h into 5s 5c 6s 6d 7c 3s 7h.
    expected.erase(expected.begin() + from);
    expected.insert(expected.begin() + to, card);
    EXPECT_EQ(handOf(Seats::kOwn), kSheddingText.write(expected)) << from << " to " << to;
  }
  EXPECT_EQ(selection(), "");

  tapPicture(kArrangeButton);
  // Holds because kHand is written in the order of the first arrangement; a new hand for these
  // tests has to keep to it.
  EXPECT_EQ(handOf(Seats::kOwn), kHand);
  tapPicture(kArrangeButton);
  // The second press arranges in another way: the pairs of 5, 6 and 7 come first, and 3s no longer
  // leads.
  EXPECT_THAT(handOf(Seats::kOwn), testing::StartsWith("5s 5c 6s 6d 7c 7h 9s"));
}

TEST_F(TienLenTable, ThePileGreysBeatenPlaysAndTurnsFinishedTricksOver) {
  const auto count = [](auto test) {
    return std::ranges::count_if(table().getPile().getChildren(), [&](const Ref<Node>& card) {
      // Takes a member function of CardSprite as the test. The cast is unchecked, so the pile may
      // have no children but card sprites.
      return std::invoke(test, static_cast<CardSprite&>(*card));
    });
  };
  deal(kHand);
  receive(played(Seats::kLeft, "4s 4c"));
  receive(played(Seats::kTop, "8s 8c"));
  settle(passed(Seats::kRight));
  // Four cards lie face up, but only the newer pair, 8s 8c, keeps its highlight.
  EXPECT_EQ(count(&CardSprite::isHighLight), 2);
  EXPECT_EQ(count(&CardSprite::isFaceUp), 4);
  EXPECT_EQ(findPictures("play_info_bainguoichoi.png").size(), 3U);
  EXPECT_TRUE(findText("11"));

  // A new lead ends the trick: the cards stay on the pile face down, there is no last play to
  // beat, and the pass badge goes.
  receive(turn(Seats::kTop, true));
  run(2);
  EXPECT_EQ(count(&CardSprite::isFaceUp), 0);
  EXPECT_EQ(lastPlay(), "");
  EXPECT_FALSE(shows("bo-luot.png"));
}

TEST_F(TienLenTable, StrongPlaysHaveTheirBanners) {
  struct Case {
    int seat;
    const char* cards;
    const char* banner;
    bool isShown = true;
  };
  // Three twos must not get the banner for a pair of twos, hence the row that expects it missing.
  // They get the picture numbered 3, while runs of four and five pairs get 4 and 5.
  const Case cases[] = {{Seats::kTop, "2s 2c", "text_thangheo.png"},
                        {Seats::kTop, "2s 2c 2d", "text_thangheo.png", false},
                        {Seats::kOwn, "2s 2c 2d", "text/3.png"},
                        {Seats::kLeft, "9s 9c 9d 9h", "tlmn_tu_quy.png"},
                        {Seats::kOwn, "5s 5c 6s 6d 7c 7h", "doi_thong.png"},
                        {Seats::kRight, "3s 3c 4s 4c 5s 5c 6s 6c", "text/4.png"},
                        {Seats::kLeft, "3s 3c 4s 4c 5s 5c 6s 6c 7s 7c", "text/5.png"}};
  deal(kHand);
  for (const Case& play : cases) {
    settle(played(play.seat, play.cards));
    EXPECT_EQ(shows(play.banner), play.isShown) << play.cards;
    run(0.5F);
    if (play.seat == Seats::kRight) saveScreen("tienlen-cut");
    // Makes 1.1 + 0.5 + 2 = 3.6 seconds since the play. The banner has to be gone by then, or it
    // would still cover the next row.
    run(2);
    EXPECT_FALSE(shows(play.banner)) << play.cards;
  }
}

TEST_F(TienLenTable, EachGameHasTitlesForItsOwnInstantWins) {
  const auto kindsWithTitle = [](SheddingGame game) {
    std::vector<int> kinds;
    // Tries each value that fits in the byte the packet carries, so a title for an unexpected kind
    // would show up too.
    for (int kind = 0; kind < 256; ++kind) {
      if (SheddingEffect::createToiTrangTitle(game, static_cast<SheddingInstantWin>(kind))) kinds.push_back(kind);
    }
    return kinds;
  };
  EXPECT_THAT(kindsWithTitle(SheddingGame::TienLen), ElementsAre(0, 1, 2, 3, 4, 7, 8, 9, 10));
  EXPECT_THAT(kindsWithTitle(SheddingGame::Sam), ElementsAre(2, 3, 4, 9, 10));

  deal(kHand);
  // Chairs 0 to 3 win with kinds 8, 1, 0 and 2 in one go, which gives the four chip icons counted
  // below.
  for (int chair = 0; const int kind : {8, 1, 0, 2}) receive(SheddingCommand::SuddenWin, Int(chair++), Byte(kind));
  run(1.5F);
  EXPECT_EQ(findPictures("icon_chip.png").size(), 4U);
  saveScreen("tienlen-instant-wins");
}

TEST_F(TienLenTable, TheChainedCountdownShowsOneNumberAtATime) {
  SheddingEffect::createCountDownEffect(2);
  // Half a second puts each check in the middle of a number's second: +2 at 0.5, +1 at 1.5, 0 at
  // 2.5, and nothing at 3.5.
  run(0.5F);
  for (const char* number : {"+2", "+1", "0"}) {
    ASSERT_EQ(findAll<BonusNum>().size(), 1U);
    EXPECT_EQ(find<BonusNum>()->getString(), number);
    run(1);
  }
  EXPECT_FALSE(find<BonusNum>());
}

}  // namespace
}  // namespace cardhall::test::shedding
