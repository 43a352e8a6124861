/*
 * Counts off the detector's wait at sixty scheduler ticks a second and notes the seconds in which
 * a ping reaches the scripted peer. Detector and transport are singletons, so each test begins
 * from the connection and the running countdown that its setup made. A Screen registers itself as
 * delegate when built, which gives a countdown already running its limit.
 */
#include "com/security/network/DisconnectDetector.h"
#include "tests/network/TransportFixture.h"

namespace cardhall::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Screen : DisconnectDetectorDelegate {
  explicit Screen(int limit) : limit(limit) { DisconnectDetector::getInstance().setDelegate(this); }

  int getWaitTime() const override { return limit; }

  int limit;
};

class Watchdog : public TransportFixture {
 protected:
  void SetUp() override {
    connect();
    detector.start();
  }

  // Lets that many seconds pass, and returns those that ended with a ping, counting from 1.
  std::vector<int> wait(int seconds) {
    std::vector<int> pings;
    for (int second = 1; second <= seconds; ++second) {
      for (int frame = 0; frame < 60; ++frame) Scheduler::getInstance().tick(1.0f / 60);
      const std::string bytes = peer.takeBytes();
      if (bytes.empty()) continue;
      // All bytes of the second must be exactly one ping, so a second ping within it fails here.
      EXPECT_EQ(toHex(bytes), "90 00 06 00 00 32 00 01 20");
      pings.push_back(second);
    }
    return pings;
  }

  DisconnectDetector& detector = DisconnectDetector::getInstance();
};

TEST_F(Watchdog, PingsThroughTheLastThirdAndThenReportsALoss) {
  const Screen table(20);
  // Pings come while less than a third of the limit is left: 14 of 20 seconds leave 6, below 6.67,
  // but 13 leave 7.
  EXPECT_THAT(wait(19), ElementsAre(14, 15, 16, 17, 18, 19));
  EXPECT_THAT(takeEvents(), IsEmpty());
  EXPECT_THAT(wait(1), IsEmpty());
  EXPECT_THAT(takeEvents(), ElementsAre("lobby lost", "game lost"));
  EXPECT_FALSE(transport.isConnecting());
  EXPECT_FALSE(detector.isRunning());
}

TEST_F(Watchdog, AnyFrameRestartsTheCountdownButASecondStartDoesNot) {
  const Screen board(15);
  EXPECT_THAT(wait(12), ElementsAre(11, 12));
  peer.send(LobbyCommand::PingPong);
  EXPECT_THAT(wait(6), IsEmpty());
  detector.start();
  // The frame began a new 15 seconds and 6 of them are gone, so pings are due at 11 and 12. A
  // start that counted afresh would leave this wait silent.
  EXPECT_THAT(wait(6), ElementsAre(5, 6));
}

TEST_F(Watchdog, StartsFromFortySecondsWhateverWasSetWhileStopped) {
  detector.stop();
  const Screen table(20);
  EXPECT_THAT(wait(30), IsEmpty());
  detector.start();
  EXPECT_THAT(wait(28), ElementsAre(27, 28));
}

// A countdown left over from the last connection would swallow the next start, and that session would never ping.
TEST_F(Watchdog, EachConnectionStartsAWatchOfItsOwn) {
  const Screen table(20);
  EXPECT_THAT(wait(10), IsEmpty());
  transport.disconnect();
  EXPECT_FALSE(detector.isRunning());
  connect();
  detector.start();
  EXPECT_THAT(wait(28), ElementsAre(27, 28));
}

TEST_F(Watchdog, AScreenThatIsGoneIsNotCalled) {
  // Its 15 seconds outlive the screen: the countdown still runs out, with no delegate left to
  // report the loss.
  std::make_unique<Screen>(15).reset();
  wait(15);
  EXPECT_FALSE(detector.isRunning());
  EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(Watchdog, AnEarlierScreenDoesNotTakeItsSuccessorWithIt) {
  auto lobby = std::make_unique<Screen>(60);
  const Screen table(20);
  lobby.reset();
  wait(20);
  EXPECT_THAT(takeEvents(), ElementsAre("lobby lost", "game lost"));
}

}  // namespace
}  // namespace cardhall::test
