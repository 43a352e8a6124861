// Any packets in any order at a Chan table.
#include "tests/games/chan/ChanScript.h"
#include "tests/support/TableFuzzer.h"

using namespace cardhall;
using namespace cardhall::test;
using namespace cardhall::test::chan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using enum ChanCommand;
  // The examples tell one story: 73 is drawn before it is eaten, 80 is thrown before it is eaten,
  // and 76 is in the hand sent earlier. A second gameStart after GameEnd covers a new game at a
  // used table.
  static TableFuzzer fuzzer(
      game_id::kChan, makeListener<SocketListenerChan>,
      {GetCard, ThrowCard, UpdateMyCard, ChangeTurn, NotifyU, NewViewTakeChair, UpdateMatch, Chiu, BocCai, BocLoc,
       NotifyHoa},
      {seated(), gameStart(0), bocCai(17, 1), hand({0, 4, 8, 12, 16, 20, 24, 28, 76}), turn(1), drawn(1, 73),
       eaten(1, 2, 73, 74), thrown(2, 3, 80), turn(0), drawn(0, 81), eaten(3, 0, 80, 76), thrown(0, 1, 0),
       thrown(3, 0, 90, 9), won(2), matchUpdate(0, {1, 1, 4, 0}, playersFor({1, 1, 4, 0})),
       serverPacket(TableCommand::GameEnd), gameStart(2)});
  return fuzzer.run(data, size);
}
