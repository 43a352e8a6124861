/*
 * Plays whole games at the sandbox's tables with a one-card referee, to check what the rooms do
 * themselves: seating, countdowns, owners, bots, payments and rejoining. The room calls HighCard,
 * which deals and hands control back through phases and finishGame. RoomTest keeps one player,
 * whose packets and gold are compared after chosen amounts of sandbox time. The sums of seconds
 * below come from 5 of countdown, up to 10 of play and 2 until the game ends.
 */
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "sandbox/room/Referee.h"
#include "tests/sandbox/Peer.h"

namespace cardhall::test {
namespace {

using namespace sandbox;
using testing::ElementsAre;
using testing::IsEmpty;

// One card each. When the time is up, or a player calls, the highest takes a bet from everyone else.
class HighCard : public Referee {
 public:
  using Referee::Referee;

  void startGame() override {
    hands_ = room_.deal(1);
    for (const int seat : room_.players()) room_.send(seat, Message(3014).cards(hands_[seat]));
    room_.startPhase(10, [this] { showDown(); });
  }
  void onRequest(int seat, Request&) override {
    // Watchers share the table, and their requests must not end a game they have no part in.
    if (room_.isPlaying(seat)) showDown();
  }
  Message snapshot(int seat) const override { return Message(3900).cards(hands_[seat]).byte(room_.secondsLeft()); }
  Message watcherView(int) const override {
    Message view(3101);
    room_.writeStatuses(view);
    return view.byte(room_.secondsLeft());
  }

 private:
  void showDown() {
    // Hands are indexed by seat, so the position of the highest is the winner's seat; an empty
    // hand compares lower than a dealt one.
    const int winner = static_cast<int>(std::ranges::max_element(hands_) - hands_.begin());
    // Goes round from the winner until it is back there, so the winner does not pay itself.
    for (int seat = room_.nextPlayer(winner); seat != winner; seat = room_.nextPlayer(seat)) {
      room_.transfer(seat, winner, room_.bet());
    }
    room_.broadcast(Message(3016).byte(winner));
    // Starting this phase replaces the time limit set in startGame; otherwise an early call would
    // be followed by a second showdown.
    room_.startPhase(2, [this] { room_.finishGame(); });
  }

  std::vector<std::vector<Card>> hands_;
};

Options withHighCard(std::uint32_t seed = 1) {
  Options options{.seed = seed, .offersDailyGift = false, .hasChatter = false};
  const auto make = [](Room& room) { return std::make_unique<HighCard>(room); };
  options.catalogue.games = {
      {.id = "Common", .seats = 3, .feePercent = 2, .makeReferee = make},
      {.id = "Lieng", .dialect = Dialect::Lieng, .seats = 3, .makeReferee = make},
      {.id = "Shedding", .dialect = Dialect::Shedding, .seats = 3, .modes = {1, 2}, .makeReferee = make},
  };
  // Its notices would come between those of the tables.
  options.catalogue.makeMiniGame = nullptr;
  return options;
}

class RoomTest : public testing::Test {
 protected:
  // At a bet of 1,000.
  void sit(const char* game, TablePlan plan = {}) {
    // The plan has to be in place before 2102 below asks for a table.
    box.planNextTable(std::move(plan));
    peer.emplace(box, game, lan.token);
    peer->send(2102, "00");
    seated = peer->expect(3005).payload;
  }
  // The one second lets the bots sit down; 3013 then starts the game without waiting for the
  // countdown.
  void sitAndStart(const char* game, TablePlan plan = {}) {
    sit(game, std::move(plan));
    box.step(1);
    peer->send(3013);
    ASSERT_THAT(peer->drainCommands(), testing::Contains(3014));
  }
  // The sandbox learns of a closed socket while it is stepped, so this goes on until it has.
  void hangUp() {
    peer.reset();
    while (box.traffic().isOpen) box.step();
  }
  std::vector<int> after(double seconds) {
    box.step(seconds);
    return peer->drainCommands();
  }
  Room& room() { return *box.room(lan.userId); }
  // The fallback "?" tells a missing cid from an empty one, which means that no seat is kept.
  std::string keptGame() {
    return callPortal(box, "authen", {{"method", "get_info"}, {"sk", lan.token}})["da"]["user_info"]["cid"].asString(
        "?");
  }

  // Declared before peer, which holds a reference to it and must be destroyed first.
  Sandbox box{withHighCard()};
  Sandbox::Login lan = box.createAccount("lan");
  std::optional<GamePeer> peer;
  std::string seated;
};

TEST_F(RoomTest, DescribesTheTableAndANewcomerToTheByte) {
  sit("Common", {.seat = 1, .bots = 0});
  const std::string nobody = "0000 ffffffff 0000 0000000000000000 0000000000000000 00000000 00000000 00000000 0000";
  // lan sits at seat 1, between two copies of nobody. 3e8 is the bet of 1,000, 3e9 the user id
  // 1001 and 7a120 the 500,000 gold.
  EXPECT_EQ(seated, bytes("01 02 00 00 00000000000003e8 01 00000000 00000001 00  0003 00 01 00  0003" + nobody +
                          "0000 000003e9 0003 'lan' 000000000007a120 0000000000000000 00000000 00000000 00000001 0000" +
                          nobody + "000003e9 00 00 0000"));
  // A player alone sets off no countdown, however long the wait.
  EXPECT_THAT(after(60), IsEmpty());

  GamePeer minh(box, "Common", box.createAccount("minh").token);
  minh.send(2102, "00");
  EXPECT_EQ(peer->expect(3004).payload,
            bytes("000003ea 0000 0004 'minh' 000000000007a120 0000000000000000 00000000 00000000 00 00000002 0000 00"));
  minh.send(3013);
  minh.send(3000, "0002 'hi'");
  minh.send(3001, "13 00");
  peer->expect(3012);
  EXPECT_EQ(peer->expect(3000).payload, bytes("00 0004 'minh' 0002 'hi'"));
  EXPECT_EQ(peer->expect(3001).payload, bytes("13 00 00"));
  EXPECT_FALSE(room().isGameRunning()) << "only the owner starts a game";
}

TEST_F(RoomTest, SpeaksEachDialect) {
  const struct {
    const char *game, *countdown, *departure, *owner;
  } cases[] = {
      {"Common", "01 00000005", "02", "00"},
      {"Lieng", "01 00000005 00000002", "02", "00"},
      {"Shedding", "00000005 00", "00 02 0000", "00 00000000"},
  };
  for (const auto& [game, countdown, departure, owner] : cases) {
    SCOPED_TRACE(game);
    sit(game, {.seat = 2, .bots = 0});
    GamePeer other(box, game, box.createAccount(game).token);
    other.send(2102, "00");
    other.expect(3005);
    EXPECT_EQ(other.expect(3012).payload, bytes(countdown));
    peer->send(3008);
    // The leaver has seen the other arrive, the countdown begin and its own departure; the one who
    // stays gets 3008 and then 3011 with the new owner's seat.
    EXPECT_THAT(peer->drainCommands(), ElementsAre(3004, 3012, 3009));
    EXPECT_EQ(other.expect(3008).payload, bytes(departure));
    EXPECT_EQ(other.expect(3011).payload, bytes(owner));
    box.step(10);
    EXPECT_THAT(other.drain(), IsEmpty()) << "a countdown ends when one player is left";
  }
}

TEST_F(RoomTest, BotsFillTheTableAndGameFollowsGame) {
  // 99 is no card and the second 51 is already taken, which leaves 51 for seat 0, and then 0.
  sit("Common", {.deal = {51, 99, 51, 0}});
  EXPECT_THAT(after(1), ElementsAre(3004, 3004, 3012));
  std::map<int, Gold> expected = room().ledger();
  box.step(5);
  EXPECT_EQ(peer->expect(3014).payload, bytes("0001 33"));
  peer->send(3021);
  EXPECT_EQ(peer->expect(3016).payload, bytes("00"));
  for (auto& [userId, gold] : expected) gold += userId == lan.userId ? 2'000 : -1'000;
  EXPECT_EQ(room().ledger(), expected);
  EXPECT_EQ(room().gain(0), 2'000);

  // The first phase's time-out went with it.
  EXPECT_THAT(after(12), ElementsAre(3015, 3012, 3014));
  // The 12 seconds above hold 2 until the end, 5 of countdown and 5 of the next game, short of its
  // limit of 10.
  EXPECT_EQ(box.gold(lan.userId), 502'000);
  EXPECT_EQ(box.account(lan.userId).wins, 1);

  peer->send(9000, "0001 00000007");
  // Draining makes sure that 9000 has arrived before time moves on to the next deal.
  peer->drain();
  box.step(13);
  EXPECT_EQ(peer->drain().back().payload, bytes("0001 07"));
}

TEST_F(RoomTest, TheBrokeMakeWay) {
  sitAndStart("Common", {.deal = {51}});
  // Leaves seat 1 with 300, less than the bet. It pays those 300 and the other bot 1,000, and a
  // new bot takes the empty place.
  room().addGold(1, 300 - room().gold(1));
  EXPECT_THAT(after(13), ElementsAre(3016, 3015, 3008, 3004, 3012));
  EXPECT_EQ(box.gold(lan.userId), 501'300) << "nobody pays more than they have";

  room().presetDeal({0});
  // Dealt the lowest card, lan drops to 4,999, loses the seat and is turned away with 3006
  // afterwards.
  box.setGold(lan.userId, 5'999);
  EXPECT_THAT(after(18), ElementsAre(3014, 3016, 3015, 3010, 3009));
  EXPECT_EQ(box.room(lan.userId), nullptr);
  peer->send(2102, "00");
  peer->expect(3006);
}

TEST_F(RoomTest, AWatcherIsDealtIntoTheNextGame) {
  // Of the game's 10 seconds 7 are left, the last byte of 3101. The 3021 sent before has no
  // effect, or 3016 would come first.
  sit("Shedding", {.seat = 1, .runningFor = 3});
  peer->send(3021);
  peer->send(3059);
  EXPECT_EQ(peer->expect(3101).payload, bytes("0003 03 04 03 07"));
  box.step(9);
  peer->expect(3016);
  peer->expect(3015);
  EXPECT_THAT(peer->expect(3053).payload, testing::StartsWith(bytes("00000000 01 00 0003 010101 0003 000000 0003")));
  EXPECT_EQ(box.gold(lan.userId), 500'000);
  EXPECT_THAT(after(5), ElementsAre(3011, 3012, 3014));
}

TEST_F(RoomTest, KeepsASeatUntilTheEndOfTheGame) {
  sitAndStart("Common", {.deal = {9}});
  hangUp();
  box.step(4);
  EXPECT_EQ(keptGame(), "Common");
  EXPECT_THAT(GamePeer(box, "Lieng", lan.token).drain(), IsEmpty());
  peer.emplace(box, "Common", lan.token);
  // Card 9 and 6 seconds: the clock ran on for 4 while lan was away.
  EXPECT_EQ(peer->expect(3900).payload, bytes("0001 09 06"));
  EXPECT_THAT(after(6), ElementsAre(3016));

  hangUp();
  box.step(2);
  EXPECT_EQ(keptGame(), "");
  EXPECT_THAT(GamePeer(box, "Common", lan.token).drain(), IsEmpty());
}

TEST_F(RoomTest, WalkingAwayDoesNotSaveTheBet) {
  sitAndStart("Common", {.deal = {0}});
  const int table = room().id();
  peer->send(3008);
  peer->expect(3009);
  EXPECT_EQ(keptGame(), "");
  // Nothing more reaches the one who left, yet the game goes on with that hand and takes the
  // 1,000.
  EXPECT_THAT(after(20), IsEmpty());
  EXPECT_EQ(box.gold(lan.userId), 499'000);

  // The bots have played on, and kept a seat free.
  peer->send(2102, "00");
  peer->expect(3005);
  EXPECT_EQ(room().id(), table);
  EXPECT_FALSE(room().isPlaying(0));

  hangUp();
  // With lan gone for long enough the table is given up, so asking for it by its number brings
  // 3007.
  box.step(130);
  peer.emplace(box, "Common", lan.token);
  peer->send(3003, fmt::format("{:08x} 0000", table));
  peer->expect(3007);
}

TEST_F(RoomTest, ListsJoinsAndCreatesTablesByChannel) {
  peer.emplace(box, "Shedding", lan.token);
  peer->ask(2001, "01 00");
  const std::string list = peer->ask(2008).payload;
  EXPECT_THAT(list, testing::StartsWith(bytes("0002 00000001 00000002 0002 0000 0002 0202 0002 0303 0002 0102")));
  EXPECT_THAT(list,
              testing::EndsWith(bytes("0002 0000000000002710 0000000000004e20 0002 00000000 00000000 0002 0000")));
  peer->send(3003, "00000002 0000");
  peer->expect(3005);
  // The list above gives the bets as 0x2710 and 0x4e20, 10,000 and 20,000; table 2 has the second.
  EXPECT_EQ(room().bet(), 20'000);

  GamePeer other(box, "Shedding", box.createAccount("minh").token);
  other.send(3003, "00000002 0000");
  EXPECT_EQ(other.expect(3007).payload, bytes("01"));
  other.ask(2004, "0002 'ta' 03 00 0000 01 00");
  other.send(2004, "0002 'ta' 02 02 0000 01 00");
  EXPECT_THAT(other.expect(3005).payload,
              testing::StartsWith(bytes("00 00 00 00 0000000000001388 00 00000000 00000003 02")));
}

TEST_F(RoomTest, SurvivesAnyRequestsInAnyOrder) {
  const int commands[] = {1003, 1004, 1014, 1111, 2001, 2004, 2008, 2102, 2102, 3000, 3003,
                          3003, 3008, 3013, 3021, 3100, 8400, 8888, 8900, 9000, 9001};
  const std::string tokens[] = {lan.token, box.createAccount("minh").token, box.createAccount("tam").token};
  std::optional<GamePeer> peers[3];
  // The fixed seed makes the same choices on each run, so a failure can be repeated.
  Dice dice(5);
  for (int turn = 0; turn < 3000; ++turn) {
    const int who = dice.between(0, 2);
    if (!peers[who] || dice.chance(5)) peers[who].emplace(box, dice.chance(80) ? "Shedding" : "Common", tokens[who]);
    std::string payload;
    for (int size = dice.between(0, 6); size > 0; --size)
      payload += dice.pick(std::array{"00", "00", "00", "01", "ff"});
    peers[who]->send(dice.pick(commands), payload);
    box.step(dice.seconds(0, 1));
  }
  for (auto& survivor : peers) {
    // Whatever the random requests did, the sandbox must still answer each player.
    survivor->drain();
    survivor->ask(1007);
  }
}

TEST(RoomDeck, FollowsTheSeedAndHoldsEveryCard) {
  const auto deck = [](std::uint32_t seed) {
    Sandbox box(withHighCard(seed));
    const Sandbox::Login lan = box.createAccount("lan");
    GamePeer peer(box, "Common", lan.token);
    peer.send(2102, "00");
    peer.expect(3005);
    // The repeated 5, -1 and 52 are dropped, leaving 5 and 6 on top. Neither may turn up again
    // further down, which the count of 52 distinct cards shows.
    box.room(lan.userId)->presetDeal({5, 5, -1, 52, 6});
    return box.room(lan.userId)->shuffledDeck();
  };
  const std::vector<Card> cards = deck(1);
  EXPECT_THAT(std::vector(cards.begin(), cards.begin() + 2), ElementsAre(Card(5), Card(6)));
  EXPECT_EQ(std::set(cards.begin(), cards.end()).size(), 52u);
  EXPECT_EQ(deck(1), cards);
  EXPECT_NE(deck(2), cards);
}

}  // namespace
}  // namespace cardhall::test
