// Any packets in any order at a Xoc Dia table.
#include "games/xocdia_taixiu/xocdia/SocketListenerXocDia.h"
#include "tests/games/xocdia/XocDiaScript.h"
#include "tests/support/TableFuzzer.h"

using namespace cardhall;
using namespace cardhall::test;
using namespace cardhall::test::xocdia;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using enum XocDiaCommand;
  using Door = XocDiaDoor;
  // The examples keep one set of books: 2 puts 1000 on FourRed and gets the same 1000 refunded, 0
  // puts 2000 on Even and the result takes 2000 from it, and UpdatePlayerData then reports
  // 998'000, which is 2000 short of a million. After GameEnd come a new start, a ReBet, a ViewInfo
  // with an empty list, and last the snapshot of a game at step 7.
  static TableFuzzer fuzzer(
      game_id::kXocDia, makeListener<SocketListenerXocDia>,
      {RegisterHost, UnregisterHost, RegisterFail, Bet, ReBet, BanCua, BanCaiStart, RoomInfo, GameResult,
       TraLaiTienTaiCua, CaiCan, BetFail, UpdatePlayerData},
      {seated(), settings(1, {0, 4, 2}), started(1), betPlaced(0, Door::Even, 1, 2000, 2000),
       betPlaced(2, Door::FourRed, 0, 1000, 1000), serverPacket(BanCaiStart, Int(5)), serverPacket(BanCua, Byte(0)),
       refunded(Door::FourRed, 0, {{2, 1000}}), serverPacket(CaiCan),
       result(id(Door::ThreeBlack), {{0, 0, -2000}, {2, 0, 0}}, Settled{1, 0, 2000}),
       serverPacket(UpdatePlayerData, Byte(0), Long(998'000)), serverPacket(TableCommand::GameEnd), started(),
       serverPacket(ReBet, Byte(0), Int(2000), list<Raw, Count::Byte>({group(Byte(5), Long(0))})),
       serverPacket(TableCommand::ViewInfo, Byte(1), list<Bool>({}), list<Byte>({5}), list<Int>({10}), Byte(3), Int(4)),
       snapshot({.dealer = 0, .step = 7})});
  return fuzzer.run(data, size);
}
