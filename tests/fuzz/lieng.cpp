// Any packets in any order at a Lieng table.
#include "games/bacay_lieng_maubinh/lieng/SocketListenerLieng.h"
#include "tests/games/lieng/LiengScript.h"
#include "tests/support/TableFuzzer.h"

using namespace cardhall;
using namespace cardhall::test;
using namespace cardhall::test::lieng;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using enum LiengCommand;
  // The examples agree with each other: dealt marks the first three of six flags, and Summary
  // carries three amounts to match. The snapshot and viewInfo stand after GameEnd, behind a game
  // already played. makeListener is passed uncalled, so the fuzzer can make a listener whenever it
  // needs one.
  static TableFuzzer fuzzer(
      game_id::kLieng, makeListener<SocketListenerLieng>,
      {StartGame, RequestSendCards, PlayerAction, Summary, ResultPoint, ChangeTurn, EndCards},
      {seated(), countdown(3, 0), dealt(strongHand(), {true, true, true, false, false, false}), turn(0, {1, 1, 1, 1}),
       action(1, LiengAction::Raise, 500), action(0, LiengAction::Fold, 0),
       serverPacket(EndCards, list<Raw>({group(Int(1), strongHand())})),
       serverPacket(ResultPoint, Int(1), list<Raw>({group(Int(0), Int(4)), group(Int(1), Int(1))})),
       serverPacket(Summary, list<Long>({9'000, 11'000, 10'000})), serverPacket(RequestSendCards),
       serverPacket(TableCommand::GameEnd), snapshot(), viewInfo()});
  return fuzzer.run(data, size);
}
