// Any Tai Xiu notices in any order, with its board open over a table, and taps on the board and its pad.
#include "games/xocdia_taixiu/taixiu/MiniGameController.h"
#include "games/xocdia_taixiu/taixiu/TaiXiuMessages.h"
#include "games/xocdia_taixiu/taixiu/view/TX_GameView.h"
#include "tests/app/BareTable.h"
#include "tests/support/TableFuzzer.h"
#include "ui/Stacking.h"

namespace cardhall::test {
namespace {

using enum TaiXiuCommand;

// Opens a board whenever a table is open without one, so that a tap on its close button costs only a packet.
class BoardOpener : public BareTableListener {
  void onReceived(const CPacket& packet) override {
    BareTableListener::onReceived(packet);
    if (!TableSlot::getInstance().isOpen() || MiniGameController::getInstance().getView(MiniGameController::kTaiXiu))
      return;
    addToScene(TX_GameView::create(), zorder::kMiniGameBoard);
  }
};

Raw roll(int id, int side) {
  return group(Int(id), String("29/12/2026"), String("08:00:00"), list<Byte>({3, 5, 6}), Byte(side), Int(5000),
               Int(1000), Int(4000));
}

std::vector<CPacket> script() {
  const auto info = [](int phase, bool isPending) {
    return serverPacket(GameInfo, Int(7), Int(phase), list<Int>({3, 4}), list<Long>({90'000, 40'000}),
                        list<Byte>({0, 1, 1, 0}), Int(25), list<Int>({5000, 0}), Raw{hex("00000003 03 05 06")},
                        Bool(true), Long(1'000'000), Bool(isPending));
  };
  return {
      serverPacket(TableCommand::JoinRoomSuccess),
      info(1, false),
      serverPacket(Overview, Int(25), Int(1), Byte(0)),
      serverPacket(Turn, Int(12), Int(2)),
      serverPacket(ResultDetail, roll(7, 0), Long(1'004'000), Long(90'000), Long(40'000)),
      info(2, true),
      serverPacket(Overview, Int(12), Int(2), Byte(0)),
      serverPacket(History, Raw{hex("00000002")}, roll(7, 0), roll(6, -1)),
      serverPacket(BetFail, String("Đã hết thời gian đặt cược.")),
      serverPacket(Cheat, Byte(1)),
      serverPacket(Turn, Int(0), Int(3)),
      serverPacket(Turn, Int(30), Int(1)),
      info(1, false),
  };
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static TableFuzzer fuzzer(game_id::kXocDia, makeListener<BoardOpener>,
                            {Turn, ResultDetail, GameInfo, History, BetFail, Overview, Cheat}, script());
  return fuzzer.run(data, size);
}

}  // namespace cardhall::test
