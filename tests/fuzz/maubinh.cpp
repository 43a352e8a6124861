// Any packets in any order at a Mau Binh table.
#include "games/bacay_lieng_maubinh/maubinh/SocketListenerMB.h"
#include "tests/games/maubinh/MauBinhScript.h"
#include "tests/support/TableFuzzer.h"

using namespace cardhall;
using namespace cardhall::test;
using namespace cardhall::test::maubinh;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using enum MBCommand;
  // Each list of amounts has four entries and adds up to zero, as 300 and -300 in XapBai or 200
  // and -200 in Summary. After GameEnd a strong hand is dealt and UnReady follows, so a table that
  // has finished a game meets a new one.
  static TableFuzzer fuzzer(
      game_id::kMauBinh, makeListener<SocketListenerMB>,
      {Ready, UnReady, RequestSendCards, CompareChi, XapBai, Summary, SoBai, ShowChiIndex, EndCards},
      {seated(), viewInfo(), snapshot(), endCards(1, kMiddling), serverPacket(SoBai, Byte(1), list<Long>({0, 0, 0, 0})),
       serverPacket(ShowChiIndex, Byte(2)), compared(2, 0, 1, 1),
       serverPacket(XapBai, list<Long>({0, 300, -300, 0}), Int(0)),
       serverPacket(Summary, list<Long>({200, -200, 0, 0})), serverPacket(TableCommand::GameEnd), dealt(hand(kStrong)),
       serverPacket(UnReady, Byte(0))});
  return fuzzer.run(data, size);
}
