// The sandbox's Tai Xiu at the wire: one series of rolls on every connection, bets, refusals and the pay-out.
#include <gmock/gmock.h>

#include "sandbox/games/TaiXiu.h"
#include "tests/sandbox/Peer.h"

namespace cardhall::test {
namespace {

using sandbox::Sandbox;
using sandbox::TaiXiu;
using testing::StartsWith;

// The sandbox is driven by hand here: box.step() moves the game's clock by seconds, and each
// GamePeer reads the packets queued for its own connection.
class TaiXiuTest : public testing::Test {
 protected:
  // Skips what comes before.
  static GamePeer::Packet until(GamePeer& peer, int command) {
    // Each packet passed over is consumed, and so is the one returned. Calls must therefore follow
    // the order of sending, and asking for a command already skipped ends in the failure below.
    for (auto packet = peer.next(); packet; packet = peer.next()) {
      if (packet->command == command) return *packet;
    }
    ADD_FAILURE() << "no " << command;
    return {};
  }

  TaiXiu& game() { return static_cast<TaiXiu&>(*box.miniGame()); }

  Sandbox box{{.offersDailyGift = false, .hasChatter = false}};
  // Declared after box, because members are initialised in order and this one already uses it.
  Sandbox::Login lan = box.createAccount("lan");
};

TEST_F(TaiXiuTest, OneSeriesOfRollsOnEveryConnection) {
  GamePeer own(box, "MiniGame", lan.token);
  // Roll 1, bets open, nobody on either side, no history, thirty seconds, no own bets.
  EXPECT_THAT(own.ask(8502).payload,
              StartsWith(bytes("00000001 00000001 0002 00000000 00000000 0002 0000000000000000 0000000000000000 "
                               "0000 0000001E 0002 00000000 00000000 00000003")));
  GamePeer table(box, "XocDia", box.createAccount("minh").token);
  EXPECT_THAT(table.ask(8502).payload, StartsWith(bytes("00000001 00000001")));

  box.step(TaiXiu::kBetSeconds);
  // Twelve seconds (0x0C) and state 2, where state 1 was open betting.
  EXPECT_EQ(until(own, 8500).payload, bytes("0000000C 00000002"));
  const std::string overview = until(own, 8507).payload;
  EXPECT_EQ(overview.substr(4, 4), bytes("00000002"));
  EXPECT_EQ(until(table, 8507).payload, overview);
  box.step(TaiXiu::kResultSeconds);
  // The zero count in state 3 has to be read before the thirty seconds of the new state 1, as both
  // arrive under command 8500.
  EXPECT_EQ(until(own, 8500).payload, bytes("00000000 00000003"));
  EXPECT_EQ(until(own, 8500).payload, bytes("0000001E 00000001"));
  EXPECT_THAT(until(table, 8502).payload, StartsWith(bytes("00000002 00000001")));
}

TEST_F(TaiXiuTest, TakesBetsRefusesTheRestAndPays) {
  GamePeer peer(box, "MiniGame", lan.token);
  peer.ask(8502);
  const Gold before = box.gold(lan.userId);
  // 0x2710 is 10,000 gold, on side 0.
  peer.send(8503, "00002710 00");
  MessageBuffer info(until(peer, 8502).payload);
  EXPECT_EQ(box.gold(lan.userId), before - 10'000);
  // Skips the fields in the order spelled out in the first test: roll and state, two lists of
  // totals, the empty history, then the seconds. The own bets, one per side, come next.
  info.skip(8);
  info.skipList(4);
  info.skipList(8);
  info.skipList(1);
  info.skip(4);
  EXPECT_EQ(info.getList(&MessageBuffer::getInt), (std::vector<int>{10'000, 0}));

  // The first bet breaks the one-side rule with a single gold. The second stays on side 0, so that
  // only its size, 2,147,483,647, can be refused.
  const std::pair<const char*, const char*> refusals[] = {
      {"00000001 01", "'Mỗi phiên chỉ được đặt một cửa.'"},
      {"7FFFFFFF 00", "'Bạn không đủ xu để đặt cược.'"},
  };
  for (const auto& [bet, answer] : refusals) {
    peer.send(8503, bet);
    const std::string text = bytes(answer);
    EXPECT_EQ(until(peer, 8506).payload.substr(2), text);
  }

  // Planned before betting closes, as that step rolls the dice: 6 + 5 + 4 = 15 is Tai.
  game().planDice({6, 5, 4});
  box.step(TaiXiu::kBetSeconds);
  MessageBuffer result(until(peer, 8501).payload);
  EXPECT_EQ(result.getInt(), 1);
  result.skipString();
  result.skipString();
  EXPECT_EQ(result.getList(&MessageBuffer::getByte), (std::vector<int>{6, 5, 4}));
  EXPECT_EQ(result.getByte(), TaiXiu::kTai);
  EXPECT_EQ(result.getInt(), 10'000);
  const Gold refund = result.getInt();
  EXPECT_EQ(result.getInt(), 10'000 - refund);
  EXPECT_EQ(result.getLong(), box.gold(lan.userId));
  const Gold taiTotal = result.getLong();
  const Gold xiuTotal = result.getLong();
  // The bots' later bets on the larger side go back before the player's.
  EXPECT_LE(refund, std::clamp<Gold>(taiTotal - xiuTotal, 0, 10'000));
  // With a refund of 4,000, the 10,000 staked leaves 6,000 in play, which comes back doubled:
  // -10,000 + 4,000 + 12,000 = +6,000.
  EXPECT_EQ(box.gold(lan.userId), before + 10'000 - refund);

  peer.send(8503, "00002710 01");
  EXPECT_THAT(until(peer, 8506).payload, testing::EndsWith(bytes("'Đã hết thời gian đặt cược.'")));
  const std::string history = peer.ask(8505).payload;
  EXPECT_THAT(history, StartsWith(bytes("00000001 00000001")));
}

}  // namespace
}  // namespace cardhall::test
