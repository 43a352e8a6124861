/*
 * Speaks the lobby's binary protocol to a sandbox over loopback sockets and checks the answers,
 * often down to the byte. The game side moves when the sandbox is stepped, which GamePeer does
 * while it waits, so a request is worked on once somebody reads or steps. Gold, days and faults
 * are set directly on the box, and their effect is read through the socket or from the account.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "sandbox/hall/Hall.h"
#include "tests/sandbox/Peer.h"

namespace cardhall::test {
namespace {

using sandbox::Sandbox;
using testing::ElementsAre;
using testing::IsEmpty;

class LobbyTest : public testing::Test {
 protected:
  Sandbox box{{.hasChatter = false}};
  Sandbox::Login lan = box.createAccount("lan");
};

// A request is 90, a two-byte length, one byte, a two-byte command and the payload; the length
// counts what comes after it. So 90 0003 01 03e9 is command 1001 with nothing attached. An answer
// has an error byte after the command, hence lengths from 4 up.
TEST_F(LobbyTest, ShakesHandsHoweverTheStreamIsCut) {
  GamePeer peer(box, "BaCay");
  const std::string requests = bytes(
      "90 0003 01 03e9"  // Dropped, since nobody is logged in yet.
      "90 0003 00 0000"
      "90 0006 01 0001 0001 'x'"
      "90 0025 01 0001 0020 '" +
      lan.token +
      "'"
      "90 0006 00 0032 0001 20"
      "90 0009 01 03e9 0000 00000001");
  // One byte per write and a step after each make the sandbox put its frames together from
  // fragments.
  for (const char byte : requests) {
    peer.write({&byte, 1});
    box.step();
  }
  const std::string answers = bytes(
      "90 0016 01 0000 00 0010 'cardhall-sandbox'"
      "90 0004 01 0001 01"
      "90 0004 01 0001 00"
      "90 0007 01 0032 00 0001 20"
      "90 0041 01 03e9 00 00 00 00 0000 000003e9 0003 'lan' 000000000007a120 0000000000000000 0000000000000000"
      "00000000 00000000 0000 00 00000000 00000000 00000000");
  // This read stops at the expected size, so an answer too many shows up in bytesSent below.
  EXPECT_EQ(peer.read(answers.size()), answers);
  EXPECT_EQ(box.traffic().bytesReceived, requests.size());
  EXPECT_EQ(box.traffic().bytesSent, answers.size());
  EXPECT_THAT(box.payloads(50), ElementsAre(bytes("0001 20")));

  peer.send(1000);
  EXPECT_FALSE(peer.next());
}

TEST_F(LobbyTest, HangsUpOnWhatIsNotAFrame) {
  // In turn: no frame marker, a length of 65,533, a length too short for a byte and a command, and
  // a four-byte length around a body that is accepted under 90 in the test above.
  for (const char* stream : {"'GET / HTTP/1.1'", "90 fffd", "90 0002 01 00", "98 00000003 000000"}) {
    GamePeer peer(box, "Lieng");
    peer.write(bytes(stream));
    EXPECT_FALSE(peer.next()) << stream;
  }
}

TEST_F(LobbyTest, ASecondLoginKicksTheFirst) {
  GamePeer first(box, "BaCay", lan.token);
  const GamePeer second(box, "Lieng", lan.token);
  first.expect(37);
  EXPECT_FALSE(first.next());
}

TEST_F(LobbyTest, BetLevelsAndTheTopListFollowTheGold) {
  GamePeer peer(box, "Binh", lan.token);
  const auto allowed = [&] { return Json::parse(peer.ask(1015).reader().getString())["status"].dump(); };
  EXPECT_EQ(allowed(), "[1,1,1,1,1,0,0,0,0]");
  box.setGold(lan.userId, 39'999);
  EXPECT_EQ(allowed(), "[1,0,0,0,0,0,0,0,0]");

  // Adds 0x100000000 to 39,999, which makes 0x100009c3f; a 32-bit field would cut it back to
  // 39,999.
  peer.send(9001, "0000000100000000 00000000");
  EXPECT_THAT(peer.expect(1007).payload, testing::StartsWith(bytes("000003e9 00 0000000100009c3f")));
  EXPECT_THAT(peer.ask(1006, "00").payload, testing::StartsWith(bytes("000a 000003e9 0003 'lan' 0000000100009c3f")));
}

TEST_F(LobbyTest, TheDailyGiftIsClaimedOnceADayAndGrowsWithTheStreak) {
  const auto visit = [&](const char* game, const char* offer, const char* answer) {
    GamePeer peer(box, game, lan.token);
    peer.send(1111);
    EXPECT_EQ(peer.expect(1002).payload, bytes(offer));
    EXPECT_EQ(peer.ask(1003, "05").payload, bytes(answer));
    peer.send(1003, "05");
    peer.send(1111);
    EXPECT_THAT(peer.drainCommands(), testing::Each(1007));
  };
  // Day one pays 5,000, in line with the first of 5, 10, 15, 20 and 50 in the offer, and day two
  // 10,000. After a gap of two days the first offer returns. BaCay gets the answer in four bytes,
  // the other two games in one.
  visit("BaCay", "01 0005 050a0f1432 00", "00000001");
  EXPECT_EQ(box.gold(lan.userId), 505'000);
  box.skipDays(1);
  visit("TienLenDL", "02", "02");
  EXPECT_EQ(box.gold(lan.userId), 515'000);
  box.skipDays(2);
  visit("Binh", "01 0005 050a0f1432 00", "01");
}

TEST_F(LobbyTest, ChatStaysWithinOneGameAndCarriesTheNewName) {
  GamePeer speaker(box, "BaCay", lan.token);
  GamePeer neighbour(box, "BaCay", box.createAccount("minh").token);
  GamePeer stranger(box, "Lieng", box.createAccount("tam").token);
  speaker.send(1014, "00000004 0001 04 0003 'Lan'");
  EXPECT_EQ(speaker.ask(8400, "0002 'hi'").payload, bytes("0003 'Lan' 0002 'hi'"));
  neighbour.expect(8400);
  EXPECT_THAT(stranger.drain(), IsEmpty());

  // With the sender's name, the longest line outgrows a short frame.
  speaker.send(8400, "7ffa '" + std::string(0x7ffa, 'a') + "'");
  // The 0x7ffa letters and their length, 'Lan' and its length, and four bytes of head make 32,773,
  // or 0x8005. That takes marker 98 and a four-byte length.
  EXPECT_EQ(speaker.read(8), bytes("98 00008005 01 20d0"));
}

TEST_F(LobbyTest, TakesPaymentsAndSupportsTheBroke) {
  GamePeer peer(box, "MiniGame", lan.token);
  const sandbox::ScratchCard card = box.account(lan.userId).cards.at(0);
  const std::string request = fmt::format("00000001 000d '{}' 000b '{}'", card.pin, card.serial);
  const GamePeer::Packet paid = peer.ask(8888, request);
  EXPECT_EQ(paid.error, 0);
  EXPECT_THAT(paid.payload, testing::EndsWith(bytes("'200.000 xu.' 00000000000aae60")));
  EXPECT_EQ(peer.ask(8888, request).error, 1);

  EXPECT_EQ(peer.ask(8900, "00000003 00000002 00000000").error, 0);
  EXPECT_EQ(peer.ask(8900, "00000003 00000006 00000000").error, 1);
  EXPECT_EQ(box.gold(lan.userId), 460'000);

  EXPECT_EQ(peer.ask(1005).payload, bytes("00000000 00000000"));
  box.setGold(lan.userId, 5);
  EXPECT_EQ(peer.ask(1005).payload, bytes("00000001 00000000"));
  EXPECT_EQ(box.gold(lan.userId), 10'005);
}

TEST_F(LobbyTest, FailsAsItIsTold) {
  box.setRefusingConnections(true);
  // Connecting does not step the sandbox, so the refusal has to take effect here first.
  box.step();
  EXPECT_FALSE(GamePeer(box, "BaCay").isConnected());
  box.setRefusingConnections(false);

  GamePeer peer(box, "BaCay", lan.token);
  box.setSilent(true);
  // The loop below makes sure that this request was taken in during the silence; lifting it
  // earlier could let 1007 be answered.
  peer.send(1007);
  while (box.payloads(1007).empty()) box.step();
  box.send(sandbox::Message(68));
  box.setSilent(false);
  box.setIgnored(1001);
  peer.send(1001);
  EXPECT_THAT(peer.drainCommands(), ElementsAre(68));

  // Two more packets go out and then the connection ends, so drain stops without its ping's
  // answer.
  box.cut(2);
  for (int request = 0; request < 3; ++request) peer.send(1007);
  EXPECT_THAT(peer.drainCommands(), ElementsAre(1007, 1007));
  EXPECT_FALSE(box.traffic().isOpen);

  GamePeer kicked(box, "BaCay", lan.token);
  box.kick(3);
  // Asking for 99 bytes reads until the hang-up, which shows that nothing follows the notice.
  EXPECT_EQ(kicked.read(99), bytes("90 0004 01 0025 03"));
  GamePeer closed(box, "BaCay", lan.token);
  box.closeWithNotice();
  EXPECT_EQ(closed.read(99), bytes("90 0004 01 0c81 00"));
  EXPECT_EQ(box.traffic().connections, 3);
}

TEST(LobbyChatter, GreetsAndGoesOn) {
  Sandbox box({.offersDailyGift = false});
  GamePeer peer(box, "Samloc", box.createAccount("lan").token);
  peer.send(1111);
  EXPECT_THAT(peer.drainCommands(), ElementsAre(8400, 8400, 8400));
  box.step(25);
  EXPECT_THAT(peer.drainCommands(), testing::Contains(8400));
}

TEST(MiniGameHook, HearsItsCommandsOnEveryConnection) {
  struct Echo : sandbox::MiniGame {
    void onRequest(sandbox::Session& session, sandbox::Request& request) override {
      session.send(sandbox::Message(request.command).text(session.account->name));
    }
    void onClosed(sandbox::Session&) override { ++closed; }
    int closed = 0;
  };
  sandbox::Options options;
  options.catalogue.makeMiniGame = [](sandbox::Hall&) { return std::make_unique<Echo>(); };
  Sandbox box(options);
  const std::string token = box.createAccount("lan").token;
  for (const char* game : {"MiniGame", "XocDia"}) {
    EXPECT_EQ(GamePeer(box, game, token).ask(8502).payload, bytes("0003 'lan'"));
  }
  // Each peer closes at the end of its statement, but the sandbox notices while it is stepped: the
  // second peer's login reveals the first closure, and nothing steps after the second.
  EXPECT_EQ(static_cast<Echo*>(box.miniGame())->closed, 1);
}

}  // namespace
}  // namespace cardhall::test
