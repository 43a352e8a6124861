// The Tai Xiu messages, byte by byte.
#include <gmock/gmock.h>

#include "com/security/network/PacketFactory.h"
#include "games/xocdia_taixiu/taixiu/TaiXiuMessages.h"
#include "tests/wire/Wire.h"

namespace cardhall::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Wraps the hex payload in a packet and decodes it as the Record named by the caller. The command
// id can be 0, since the template argument picks the layout.
template <class Record>
Record read(std::string_view payload) {
  return decode<Record>(serverPacket(0, Raw{hex(payload)}));
}

// After 90 come two bytes of length, which count all that follows. For the bet that is 8: the
// three bytes 01 21 37, four for the amount (5000 is 0x1388) and one for the side.
TEST(TaiXiuMessages, OutgoingBytes) {
  const std::pair<CPacket, const char*> cases[] = {
      {CmdSendTaiXiuGameInfo(), "90 00 03 01 21 36"},
      {CmdSendTaiXiuBet(5000, TaiXiuSide::Xiu), "90 00 08 01 21 37 00 00 13 88 01"},
      {CmdSendTaiXiuUnregister(), "90 00 03 01 21 38"},
      {CmdSendTaiXiuHistory(), "90 00 03 01 21 39"},
      {CmdSendTaiXiuCheat(2), "90 00 05 01 21 40 00 02"},
  };
  for (const auto& [packet, bytes] : cases) EXPECT_EQ(toHex(PacketFactory::packPacket(packet).value()), bytes);
}

// The dice count alone is four bytes wide; a die of 9 and a result of 7 have no picture and are dropped.
TEST(TaiXiuMessages, GameInfo) {
  // Lists start with a two-byte count, except the dice. The second total, 0x12A05F200 or
  // 5'000'000'000, doesn't fit 32 bits, so it shows that totals are read eight bytes wide. The
  // dropped 07 and 09 must still be consumed, or every field after them would shift.
  const auto record = read<TX_ReceiveGameInfo>(
      "0000002A 00000001 0002 00000003 00000005 0002 0000000000002710 000000012A05F200 0003 00 01 07 "
      "0000001E 0002 000003E8 00000000 00000003 01 06 09 01 000000012A05F200 01");
  EXPECT_EQ(record.info.turnId, 42);
  EXPECT_EQ(record.phase, TaiXiuPhase::Betting);
  EXPECT_THAT(record.info.counts, ElementsAre(3, 5));
  EXPECT_THAT(record.info.totals, ElementsAre(10'000, 5'000'000'000));
  EXPECT_THAT(record.info.history, ElementsAre(0, 1));
  EXPECT_EQ(record.info.seconds, 30);
  EXPECT_THAT(record.info.ownBets, ElementsAre(1000, 0));
  EXPECT_THAT(record.dice, ElementsAre(1, 6));
  EXPECT_TRUE(record.hasGold);
  EXPECT_EQ(record.gold, 5'000'000'000);
  EXPECT_TRUE(record.isResultPending);

  // Without gold the last flag follows the dice at once.
  const auto noGold = read<TX_ReceiveGameInfo>("00000001 00000002 0000 0000 0000 00000000 0000 00000000 00 01");
  // Were eight bytes of gold read regardless of the flag, the closing 01 would be taken for part
  // of them.
  EXPECT_FALSE(noGold.hasGold);
  EXPECT_TRUE(noGold.isResultPending);
  EXPECT_THAT(noGold.dice, IsEmpty());
}

// A count larger than what follows reads what there is.
TEST(TaiXiuMessages, CountsAreBoundedByTheBytes) {
  // The count claims 32'767 entries, but four bytes are left, enough for one.
  const auto info = read<TX_ReceiveGameInfo>("00000001 00000001 7FFF 00000001");
  EXPECT_THAT(info.info.counts, ElementsAre(1));
  // Over two billion rows are claimed and one follows, with empty date, time and dice. Trusting
  // the count would mean a huge loop or allocation.
  const auto history = read<TX_ReceiveHistoryDetails>("7FFFFFFF 00000009 0000 0000 0000 00 00000001 00000000 00000002");
  ASSERT_EQ(history.history.size(), 1U);
  EXPECT_EQ(history.history[0].turnId, 9);
}

// "28/12/2026" and "20:15:00".
constexpr char kRoll[] =
    "00000007 000A 32382F31322F32303236 0008 32303A31353A3030 0003 03 02 03 01 00001388 000003E8 00000FA0";

TEST(TaiXiuMessages, ResultAndHistory) {
  // The roll is followed by three eight-byte amounts: the gold, then the totals of Tai and Xiu. In
  // the roll, 5000 bet less 1000 refunded leaves the 4000 won.
  const auto result =
      read<TX_ReceiveResultDetail>(std::string(kRoll) + " 00000000000F4240 0000000200000000 0000000000000001");
  EXPECT_EQ(result.result.turnId, 7);
  EXPECT_EQ(result.result.date, "28/12/2026");
  EXPECT_EQ(result.result.time, "20:15:00");
  EXPECT_THAT(result.result.dice, ElementsAre(3, 2, 3));
  EXPECT_EQ(result.result.side, TaiXiuSide::Xiu);
  EXPECT_EQ(result.result.bet, 5000);
  EXPECT_EQ(result.result.refund, 1000);
  EXPECT_EQ(result.result.result, 4000);
  EXPECT_EQ(result.gold, 1'000'000);
  EXPECT_EQ(result.taiTotal, 0x200000000);
  EXPECT_EQ(result.xiuTotal, 1);

  // The same roll serves as a history row, where no gold or totals follow it, so the second row
  // must start right after its result. The side FF of that row is neither Tai nor Xiu and becomes
  // None.
  const auto history = read<TX_ReceiveHistoryDetails>("00000002 " + std::string(kRoll) +
                                                      " 00000008 0000 0000 0000 FF 00000000 00000000 00000000");
  ASSERT_EQ(history.history.size(), 2U);
  EXPECT_EQ(history.history[0].result, 4000);
  EXPECT_EQ(history.history[1].side, TaiXiuSide::None);
  EXPECT_THAT(read<TX_ReceiveHistoryDetails>("00000000").history, IsEmpty());
}

TEST(TaiXiuMessages, TurnOverviewAndShortNotices) {
  const auto turn = read<TX_ReceiveTurn>("0000000C 00000002");
  EXPECT_EQ(turn.seconds, 12);
  EXPECT_EQ(turn.phase, TaiXiuPhase::Result);
  const auto overview = read<TX_ReceiveOverview>("0000001E 00000002 01");
  EXPECT_EQ(overview.seconds, 30);
  EXPECT_EQ(overview.phase, TaiXiuPhase::Result);
  EXPECT_EQ(overview.side, TaiXiuSide::Xiu);
  // A phase of 9 is unknown and becomes None instead of being cast as it is.
  EXPECT_EQ(read<TX_ReceiveOverview>("00000001 00000009 05").phase, TaiXiuPhase::None);
  // Text has a two-byte length before it: 3, then 61 62 63 for "abc".
  EXPECT_EQ(read<TX_ReceiveBetFail>("0003 616263").message, "abc");
  EXPECT_EQ(read<TX_ReceiveCheatInfo>("03").code, 3);
}

}  // namespace
}  // namespace cardhall::test
