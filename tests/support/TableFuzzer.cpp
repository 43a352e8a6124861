/*
 * Turns the fuzzer's bytes into a session at a live table: part of the script first, then up to
 * kMaxSteps steps that receive packets, wait or touch the screen. Every choice is read from the
 * same Input, so equal bytes make equal choices. One client serves all inputs, and run() therefore
 * reconnects before each.
 */
#include "tests/support/TableFuzzer.h"

#include <array>
#include <cstdlib>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "tests/support/Environment.h"

namespace cardhall::test {
namespace {

constexpr int kMaxSteps = 64;
constexpr int kMaxInventedSize = 96;

// From one frame to longer than any animation. A long pause passes in long frames, as on a slow device.
constexpr std::array kPauses{0.02F, 0.1F, 0.3F, 0.6F, 1.F, 2.F, 5.F, 20.F};
// A pause of 20 seconds thus passes in frames of 2.5 seconds.
constexpr int kFramesInPause = 8;

const std::vector<CommandId>& sharedCommands() {
  using enum TableCommand;
  static const std::vector<CommandId> commands{ChatMessage,
                                               Emoticon,
                                               NewUserJoin,
                                               JoinRoomSuccess,
                                               UserExitRoom,
                                               KickFromRoom,
                                               UpdateOwnerRoom,
                                               UpdateAutoStart,
                                               StartGame,
                                               GameStart,
                                               GameEnd,
                                               ViewInfo,
                                               TableRebuilt,
                                               TableInfoReconnect,
                                               LobbyCommand::LeftTable,
                                               LobbyCommand::UpdateGoldFromMiniGame};
  return commands;
}

// The client is never shut down, since the order of exit is not ours to choose. Only its folder is removed.
TableDriver& startTable(std::string gameId, ListenerFactory createListener) {
  auto& table = immortal<std::optional<TableDriver>>().emplace(std::move(gameId), std::move(createListener));
  // std::atexit takes a plain function pointer, so the lambda cannot capture and the name has to
  // be static. It is set on the first call only, which suits one table per process.
  static const std::string folder = table.dataFolder();
  std::atexit([] { std::filesystem::remove_all(folder); });
  return table;
}

}  // namespace

// Reads as zeros once it is used up.
class TableFuzzer::Input : public MessageBuffer {
 public:
  using MessageBuffer::MessageBuffer;

  // `bound` must not be zero. One byte is spent, so only the first 256 choices of a longer range
  // can be reached.
  int below(std::size_t bound) { return getByte() % static_cast<int>(bound); }
  template <class Range>
  const auto& pick(const Range& choices) {
    return choices[below(std::size(choices))];
  }
  // Gives fewer than `atMost` bytes, and no more than are left.
  std::string getSome(int atMost) { return getBytes(std::min(below(atMost), getRemaining())); }
  Vec2 getPoint() {
    const Size window = Director::getInstance().getWinSize();
    // Dividing by 256 keeps the point inside the window: 128 is the middle, and 255 falls just
    // short of the edge.
    const float x = window.width * static_cast<float>(getByte()) / 256;
    return {x, window.height * static_cast<float>(getByte()) / 256};
  }
};

TableFuzzer::TableFuzzer(std::string gameId, ListenerFactory createListener, std::vector<CommandId> commands,
                         std::vector<CPacket> script)
    : table_(startTable(std::move(gameId), std::move(createListener))),
      commands_(std::move(commands)),
      script_(std::move(script)) {
  // These also keep commands_ from ever being empty, which pick() relies on.
  commands_.insert(commands_.end(), sharedCommands().begin(), sharedCommands().end());
  // The driver would keep every line.
  log::setSink([](log::Level level, std::string_view line) {
    // Outside a GoogleTest case fail() aborts, so an error in the log ends the run at the input
    // that caused it.
    if (level == log::Level::Error) fail(std::string(line));
  });
}

int TableFuzzer::run(const std::uint8_t* data, std::size_t size) {
  Input input({reinterpret_cast<const char*>(data), size});
  table_.reconnect();
  table_.host().requests.clear();

  // Half of the inputs play the whole script.
  const int choice = input.getByte();
  // An even byte plays everything. With four packets in the script, 7 is odd and gives 7 / 2 % 5 =
  // 3, so the first three are played.
  const std::size_t played = choice % 2 == 0 ? script_.size() : choice / 2 % (script_.size() + 1);
  for (std::size_t i = 0; i < played; ++i) table_.receive(script_[i]);

  for (int step = 0; step < kMaxSteps && input.getRemaining() > 0; ++step) takeStep(input);
  // The longest pause lets whatever the last steps set going play out within this input, not the
  // next.
  pause(kPauses.back());
  return 0;
}

// Of sixteen kinds, 0 to 4 invent a packet, 5 to 9 damage one from the script, 10 to 12 pause, 13
// and 14 tap, and 15 swipes. Without a script 5 to 9 invent as well, since damage() needs a packet
// to start from.
void TableFuzzer::takeStep(Input& input) {
  const int kind = input.below(16);
  if (kind < 5 || (kind < 10 && script_.empty())) return table_.receive(invent(input));
  if (kind < 10) return table_.receive(damage(input));
  if (kind < 13) return pause(input.pick(kPauses));
  // Off the table a tap could end the application.
  if (!table_.isAtTable()) return pause(1);
  if (kind < 15) return table_.tap(input.getPoint());
  const Vec2 from = input.getPoint();
  table_.swipe(from, input.getPoint(), 2 * kFrame);
}

void TableFuzzer::pause(float seconds) {
  table_.runFrame();
  for (int frame = 0; frame < kFramesInPause; ++frame) table_.runFrame(seconds / kFramesInPause);
}

CPacket TableFuzzer::invent(Input& input) const {
  const CommandId command = input.pick(commands_);
  // One value in eight carries an error code; the rest report success.
  const int error = input.below(8) == 7 ? input.getByte() : 0;
  return serverError(command, error, Raw{input.getSome(kMaxInventedSize)});
}

CPacket TableFuzzer::damage(Input& input) const {
  const CPacket& original = input.pick(script_);
  std::string payload(original.getData().substr(CPacket::kReceivedHeaderSize));
  for (int changes = input.below(4); changes > 0 && !payload.empty(); --changes) {
    // Two bytes choose the position, so that payloads longer than 256 bytes can be changed beyond
    // their start.
    char& byte = payload[input.getUnsignedShort() % payload.size()];
    byte = static_cast<char>(input.getByte());
  }
  // One value in eight also cuts the payload, possibly down to nothing.
  if (input.below(8) == 7) payload.resize(input.below(payload.size() + 1));
  return serverError(original.commandId, original.errorCode, Raw{payload});
}

}  // namespace cardhall::test
