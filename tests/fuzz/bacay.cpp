// Any packets in any order at a Ba Cay table.
#include "games/bacay_lieng_maubinh/bacay/SocketListenerBaCay.h"
#include "tests/games/bacay/BaCayScript.h"
#include "tests/support/TableFuzzer.h"

using namespace cardhall;
using namespace cardhall::test;
using namespace cardhall::test::bacay;

// The fuzzer is static, so it is built on the first call and run again for each later input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using enum BaCayCommand;
  // One list entry, here with the cards 4, 8 and 12, used in both ViewInfo and TableInfoReconnect.
  // It is rebuilt on each call, but only the first call's value reaches the fuzzer.
  const Raw deck =
      group(Byte(2), Bool(true), list<Byte>({4, 8, 12}), Bool(true), Long(4000), Bool(true), Byte(3), Int(0));
  // The commands are this game's own ids, and the packets after them are examples that run from
  // the invitation and the contest through bets and results to the ViewInfo and the reconnect.
  // TableCommand is spelled out, since only BaCayCommand is opened by using enum.
  static TableFuzzer fuzzer(
      game_id::kBaCay, makeListener<SocketListenerBaCay>,
      {InviteBetExtra, ShowCard, JoinChicken, Bet, PlayerCard, BetStart, UpdatePlayerData, ResponseBetExtra,
       BetExtraResult, RoomInfo, ThiChuongResult, ChangeDealer, GameResult, BetError},
      {invited(3, 1),
       seated(),
       roomInfo(),
       contest(2, {0, 1, 2, 3}),
       started(),
       serverPacket(BetStart, Int(10)),
       betted(0, 1000),
       betted(2, 3000),
       serverPacket(JoinChicken, Byte(2), Long(1000)),
       invited(3, 0),
       agreed(3, 0),
       agreed(2, 1),
       ownCards({0, 51, 20}),
       shown(2, {4, 8, 12}),
       serverPacket(GameResult, Byte(2), Long(1000), Byte(1), Long(-2000), Byte(2), Int(10), Byte(0),
                    list<Raw, Count::Byte>({group(Byte(0), Bool(true), Long(1000), Int(10), Byte(2))})),
       serverPacket(BetExtraResult, list<Raw, Count::Byte>({group(Int(3), Int(2000), Bool(false), Byte(3))})),
       serverPacket(UpdatePlayerData, Byte(3), Long(5000)),
       serverPacket(ChangeDealer, Byte(0)),
       serverPacket(TableCommand::GameEnd),
       serverPacket(TableCommand::ViewInfo, Byte(1), list<Byte>({3, 3, 3, 0, 0, 0}), list<Raw, Count::Byte>({deck}),
                    Int(1000), Int(5), Byte(3)),
       serverPacket(TableCommand::TableInfoReconnect, list<Byte>({3, 3, 3, 0, 0, 0}), playersFor({3, 3, 3, 0, 0, 0}),
                    Byte(0), Long(1000), Int(6), Byte(1), Byte(0), Byte(0), Byte(0), Byte(0), Byte(1), Byte(2), Int(8),
                    Long(2000), list<Raw, Count::Byte>({deck}), list<Byte>({1, 2, 3}),
                    list<Long, Count::Byte>({2000, 5000})),
       serverPacket(BetError, Byte(0), Byte(1))});
  // libFuzzer reads the result: 0 accepts the input and -1 keeps it out of the corpus.
  return fuzzer.run(data, size);
}
