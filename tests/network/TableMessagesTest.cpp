/*
 * Pins the byte layout of the table's messages, in both directions. Outgoing packets are framed
 * and compared as hex; incoming payloads are written out by hand and decoded into records. Where
 * games lay out the same event differently, each layout has a record type of its own that ends in
 * the same fields.
 */
#include <gmock/gmock.h>

#include "com/security/network/PacketFactory.h"
#include "com/security/network/TableMessages.h"
#include "tests/wire/Wire.h"

namespace cardhall::test {
namespace {

using testing::ElementsAre;

// The packet has command 0 for each record, so the layout is chosen by the template argument
// alone. The payload starts after the header that serverPacket writes.
template <class Record>
Record read(std::string_view payload) {
  return decode<Record>(serverPacket(0, Raw{hex(payload)}));
}

// The numbers all differ, so two fields read in the wrong order can't pass for each other. The
// gold has bits in both halves of its 64, which a 32-bit read would lose.
const st_PlayerFull kAn{.avatarUrl = "u",
                        .userId = 255,
                        .name = "An",
                        .gold = 0x100000002,
                        .experience = 3,
                        .winCount = 4,
                        .loseCount = 5,
                        .seat = 2,
                        .avatarId = 6};

TEST(TableMessages, OutgoingBytes) {
  // The room number 258 takes four bytes, 00 00 01 02, and two zero bytes follow it: with the
  // header that makes the length 9. The emoticon too is followed by a zero byte.
  const std::pair<CPacket, const char*> cases[] = {
      {CmdSendChatMessage("hi"), "90 00 07 01 0B B8 00 02 68 69"},
      {encode<CmdSendEmoticon>(9), "90 00 05 01 0B B9 09 00"},
      {encode<CmdSendJoinRoom>(258), "90 00 09 01 0B BB 00 00 01 02 00 00"},
      {CmdSendQuitRoom(), "90 00 03 01 0B C0"},
      {CmdSendStartGame(), "90 00 03 01 0B C5"},
      {CmdSendRequestViewInfo(), "90 00 03 01 0C 1C"},
      {CmdSendTableRebuilt(), "90 00 03 01 0C 23"},
      {CmdSendKeepConnect(), "90 00 03 01 0D 48"},
  };
  for (const auto& [packet, bytes] : cases) EXPECT_EQ(toHex(PacketFactory::packPacket(packet).value()), bytes);
}

TEST(TableMessages, NewUserJoin) {
  // The seat stands between the losses and the avatar's number here. The text "x" and the zero
  // byte at the end leave no trace in the player.
  const auto record = read<CmdReceiveNewUserJoin>(
      "000000FF 000175 0002416E 0000000100000002 0000000000000003 00000004 00000005 02 00000006 000178 00");
  EXPECT_EQ(record.player, kAn);
}

TEST(TableMessages, JoinRoomSuccess) {
  // An empty place is sent in full, with a user number of -1, and must come out equal to a player
  // who has nothing but a seat.
  const std::string nobody = "0000 FFFFFFFF 0000 0000000000000000 0000000000000000 00000000 00000000 00000000 0000 ";
  const std::string an = "000175 000000FF 0002416E 0000000100000002 0000000000000003 00000004 00000005 00000006 000178";
  // The EE bytes stand where the reader has to skip; taken for a value, they would spoil one of
  // the fields below. In this message a player starts with the avatar's address, before the user
  // number, and no seat is sent.
  const auto record =
      read<CmdReceiveJoinRoomSuccess>("02 05 EE EE 0000000200000000 01 EEEEEEEE 0000002A 03 " +
                                      ("0003 000004 0003 " + nobody) + nobody + an + " 000000FF 010000");
  EXPECT_EQ(record.ownSeat, 2);
  EXPECT_EQ(record.feePercent, 5);
  EXPECT_EQ(record.bet, 0x200000000);
  EXPECT_EQ(record.ownerSeat, 1);
  EXPECT_EQ(record.tableNumber, 42);
  EXPECT_EQ(record.tableMode, 3);
  EXPECT_THAT(record.seatStatuses, ElementsAre(0, 0, 4));
  // The seat is the position in the list, so An, who comes third, gets seat 2.
  ASSERT_THAT(record.players, ElementsAre(st_PlayerFull{.seat = 0}, st_PlayerFull{.seat = 1}, kAn));
  EXPECT_TRUE(record.players[1].isEmptySeat());
  EXPECT_FALSE(record.players[2].isEmptySeat());
  EXPECT_EQ(record.ownerUserId, 255);

  MessageBuffer scripted(playerList(record.players).bytes);
  EXPECT_EQ(readPlayers(scripted), record.players) << "what other tests script is this layout";
}

TEST(TableMessages, ChatEmoticonAndKick) {
  const auto chat = read<CmdReceiveChatMessage>("03 0002416E 00026869");
  EXPECT_EQ(std::tie(chat.seat, chat.sender, chat.text), std::tuple(3, "An", "hi"));
  const auto emoticon = read<CmdReceiveEmoticon>("09 03 00");
  EXPECT_EQ(std::tie(emoticon.emoticon, emoticon.seat), std::tuple(9, 3));
  // The 7 travels in the packet's header and the two bytes in its payload, yet the record holds
  // all three.
  const auto kick = decode<CmdReceiveKickFromRoom>(serverError(TableCommand::KickFromRoom, 7, Byte(3), Byte(1)));
  EXPECT_EQ(std::tie(kick.errorCode, kick.seat, kick.reason), std::tuple(7, 3, 1));
}

TEST(TableMessages, LayoutsThatDifferBetweenGames) {
  EXPECT_EQ(read<CmdReceiveUserExitRoom>("03").seat, 3);
  // The first byte is skipped: the seat is the FF after it, which reads as no seat.
  EXPECT_EQ(read<PaddedCmdReceiveUserExitRoom>("01 FF 0000").seat, kNoSeat);
  EXPECT_EQ(read<CmdReceiveUpdateOwnerRoom>("03").seat, 3);
  EXPECT_EQ(read<SheddingCmdReceiveUpdateOwnerRoom>("01 00000003").seat, 3);

  // The same pair comes out of three layouts. The first has a flag and a four-byte number, the
  // second the number first, and is on although its last byte is 0. The third has a flag and a
  // one-byte number, then two bytes that change nothing.
  const auto countdown = [](const CmdReceiveUpdateAutoStart& start) { return std::pair(start.isOn, start.seconds); };
  EXPECT_EQ(countdown(read<CmdReceiveUpdateAutoStart>("00 00000009")), std::pair(false, 9));
  EXPECT_EQ(countdown(read<SheddingCmdReceiveUpdateAutoStart>("00000009 00")), std::pair(true, 9));
  EXPECT_EQ(countdown(read<MeldingCmdReceiveUpdateAutoStart>("00 09 01 01")), std::pair(false, 9));
}

}  // namespace
}  // namespace cardhall::test
