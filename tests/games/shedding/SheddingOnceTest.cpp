// One tap, one request: the throw, the pass and the start of both games go once, until the server answers or the
// table moves on, and then go again.
#include "tests/games/shedding/SheddingFixture.h"

namespace cardhall::test::shedding {
namespace {

constexpr char kStartButton[] = "startbuttom/BAT.png";

std::vector<int> commandsOf(const std::vector<SentPacket>& packets) {
  std::vector<int> commands;
  for (const SentPacket& packet : packets) commands.push_back(packet.commandId);
  return commands;
}

CPacket arrival(int seat) {
  return serverPacket(TableCommand::NewUserJoin, Int(70 + seat), String(""), String("Mai"), Long(900), Long(0), Int(0),
                      Int(0), Byte(seat), Int(5), String(""), Byte(0));
}

template <class Listener>
class SheddingControls : public SheddingFixture<Listener> {
 protected:
  // The top seat has thrown a five, and the player may answer it or pass.
  void answerAFive() {
    this->deal("3s 4s 8h 9c Kd");
    this->receive(played(Seats::kTop, "5s"));
    this->settle(turn(Seats::kOwn));
  }

  std::vector<int> takeCommands() { return commandsOf(this->takePackets()); }
  Color lookOf(const char* button) const { return this->findPicture(button)->getColor(); }
};

using Games = testing::Types<SocketListenerTLMN, SocketListenerSAM>;
TYPED_TEST_SUITE(SheddingControls, Games);

constexpr int kThrow = static_cast<int>(SheddingCommand::PlayCard);
constexpr int kPass = static_cast<int>(SheddingCommand::PassTurn);

TYPED_TEST(SheddingControls, ATurnTakesOneMove) {
  enum class Step { Throw, Pass, Echo };
  struct Case {
    std::vector<Step> steps;
    int sent;
  };
  const Case cases[] = {{{Step::Throw, Step::Throw}, kThrow},
                        {{Step::Pass, Step::Pass}, kPass},
                        {{Step::Throw, Step::Pass}, kThrow},
                        {{Step::Pass, Step::Throw}, kPass},
                        // The echo answers the throw, but the turn is over all the same.
                        {{Step::Throw, Step::Echo, Step::Pass}, kThrow}};
  for (const Case& row : cases) {
    this->answerAFive();
    this->takePackets();
    int throws = 0;
    for (const Step step : row.steps) {
      switch (step) {
        case Step::Throw: throwCards(*this, kSheddingText(throws++ == 0 ? "8h" : "9c")); break;
        case Step::Pass: this->tapPicture(kPassButton); break;
        case Step::Echo: this->receive(played(Seats::kOwn, "8h")); break;
      }
    }
    EXPECT_THAT(this->takeCommands(), ElementsAre(row.sent)) << testing::PrintToString(row.steps);
    EXPECT_EQ(this->lookOf(kThrowButton), color::kGrey);
    EXPECT_EQ(this->lookOf(kPassButton), color::kGrey);
    this->reconnect();
  }
}

TYPED_TEST(SheddingControls, AMoveGoesAgainOnTheNextTurnOrOnceTheServerRefusesIt) {
  this->answerAFive();
  throwCards(*this, kSheddingText("8h"));
  this->saveScreen(table().getVariant().isSam() ? "sam-move-held" : "tienlen-move-held");
  this->receive(serverError(SheddingCommand::PlayCard, 1));
  EXPECT_EQ(this->lookOf(kThrowButton), color::kWhite);
  EXPECT_EQ(seat(Seats::kOwn)->getCards().size(), 5U);
  throwCards(*this, kSheddingText("9c"));
  this->receive(serverError(SheddingCommand::PlayCard, 1));
  this->tapPicture(kPassButton);
  EXPECT_THAT(this->takeCommands(), ElementsAre(kThrow, kThrow, kPass));

  this->receive(turn(Seats::kLeft, true));
  this->receive(played(Seats::kLeft, "6s"));
  this->settle(turn(Seats::kOwn));
  EXPECT_EQ(this->lookOf(kPassButton), color::kWhite);
  throwCards(*this, kSheddingText("8h"));
  EXPECT_THAT(this->takeCommands(), ElementsAre(kThrow));
}

TYPED_TEST(SheddingControls, TheStartIsOfferedOnceToASeatedOwner) {
  this->join(joined({.statuses = {0, 0, 1, 0}, .ownerUserId = TableDriver::kUserId}));
  this->settle(arrival(Seats::kTop));
  this->tapPicture(kStartButton);
  this->run(1);
  EXPECT_THAT(this->takeCommands(), ElementsAre(static_cast<int>(TableCommand::StartGame)));

  // Nobody answered, but more players came: the start stays with the server.
  this->settle(arrival(Seats::kLeft));
  EXPECT_FALSE(this->shows(kStartButton));

  // Once too few are left to start, the start has lapsed, and company brings it back.
  this->settle(left(Seats::kTop));
  this->settle(left(Seats::kLeft));
  this->settle(arrival(Seats::kRight));
  EXPECT_TRUE(this->shows(kStartButton));

  // The automatic start came first, a moment after the tap.
  this->tapPicture(kStartButton);
  this->receive(gameStart());
  this->run(1);
  EXPECT_THAT(this->takePackets(), IsEmpty());
  this->receive(gameEnd());
  this->settle(newMatch({.statuses = {0, 1, 1, 0}, .ownerUserId = TableDriver::kUserId}));

  // Without a chair the player starts nothing, though the others still could play.
  this->settle(arrival(Seats::kTop));
  this->settle(left(Seats::kOwn));
  EXPECT_FALSE(this->shows(kStartButton));
  EXPECT_THAT(this->takePackets(), IsEmpty());
}

// A start that nobody answers is the server's for a while, company or not; then the owner may start again. A game that
// begins answers it, and the start's lapse offers nothing in the middle of that game.
TYPED_TEST(SheddingControls, AnUnansweredStartIsOfferedAgainOnceItLapses) {
  constexpr int kStart = static_cast<int>(TableCommand::StartGame);
  this->join(joined({.statuses = {0, 0, 1, 0}, .ownerUserId = TableDriver::kUserId}));
  this->settle(arrival(Seats::kTop));
  this->tapPicture(kStartButton);
  this->run(1);
  EXPECT_THAT(this->takeCommands(), ElementsAre(kStart));
  this->settle(arrival(Seats::kLeft));
  this->run(2);
  EXPECT_FALSE(this->shows(kStartButton));

  this->run(2);
  EXPECT_TRUE(this->shows(kStartButton));
  this->saveScreen(table().getVariant().isSam() ? "sam-start-again" : "tienlen-start-again");
  this->tapPicture(kStartButton);
  this->run(1);
  EXPECT_THAT(this->takeCommands(), ElementsAre(kStart));

  this->receive(gameStart());
  this->run(6);
  EXPECT_FALSE(this->shows(kStartButton));
  EXPECT_THAT(this->takePackets(), IsEmpty());
}

}  // namespace
}  // namespace cardhall::test::shedding
