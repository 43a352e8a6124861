// Any of the lobby's commands in any order: in the quick-join lobby, in the room browser, and at a table.
#include "engine/scene/Director.h"
#include "lobby/rooms/RoomView.h"
#include "tests/app/BareTable.h"
#include "tests/support/TableFuzzer.h"
#include "ui/shell/SceneCommon.h"

namespace cardhall::test {
namespace {

using enum LobbyCommand;

// No server can open the room browser, so a command of a table stands in.
class BrowserOpener : public BareTableListener {
  // The base handles the packet first, so the check for an open table sees the state that the
  // packet has left. Only a ViewInfo that finds no table open brings up the room browser; at a
  // table the same command goes to the base alone.
  void onReceived(const CPacket& packet) override {
    BareTableListener::onReceived(packet);
    if (packet.command<TableCommand>() != TableCommand::ViewInfo || TableSlot::getInstance().isOpen()) return;
    Director::getInstance().pushScene(RoomView::scene());
  }
};

// Both configurations come before the ViewInfo that opens the browser, and SelectChannel and
// RefreshTable come after it. Channel 1 leaves out the gold limits that channel 0 has, so an
// absent field is covered too.
std::vector<CPacket> visit() {
  // RefreshTable sends its tables as columns, so every list in it holds two entries, one for each
  // table.
  const Raw two = list<Byte>({1, 2});
  return {
      serverPacket(GetBetConfig, String(R"({"ver":1,"bets":[100,500,1000,5000],"status":[1,1,0,1]})")),
      serverPacket(UpdateTopUser, list<Raw>({group(Int(1), String("An"), Long(900))})),
      serverPacket(ChatAll, String("An"), String("Chào")),
      serverPacket(UpdateUserScore, Int(TableDriver::kUserId), Byte(0), Long(5), Long(0), Long(0), Int(1), Int(2)),
      serverPacket(GetGameConfig, String(R"({"Channel":{"maxChannel":2,"0":{"name":"A","minGold":1,"maxGold":9,)"
                                         R"("bets":[100,200]},"1":{"name":"B","bets":[5]}},"chankenh":{"0":[0,1]}})")),
      serverPacket(TableCommand::ViewInfo),
      serverPacket(SelectChannel),
      serverPacket(RefreshTable, list<Int>({4, 9}), two, two, two, two, list<String>({"A", "B"}),
                   list<Long>({100, 200})),
      serverPacket(QuickPlayResult, Byte(2), Byte(0)),
      serverPacket(JoinRoomResult, Byte(5)),
      serverPacket(NotiDailyGift, Byte(2), two, Bool(false)),
  };
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The script from visit() is built only once, when the first input arrives.
  static TableFuzzer fuzzer(
      game_id::kTienLenTT, makeListener<BrowserOpener>,
      {Hello,         Login,       Kick,          ConnectionNotice, GetPlayerInfo,  NotiDailyGift,
       GetGameConfig, SupportGift, UpdateTopUser, UpdateUserScore,  GetBetConfig,   StartUpGift,
       SelectChannel, CreateTable, RefreshTable,  QuickPlayResult,  JoinRoomResult, CloseConnection,
       ChatAll,       PayCard,     ChangeAward},
      visit());
  return fuzzer.run(data, size);
}

}  // namespace cardhall::test
