// The body of every game's fuzz target: any packets in any order at a live table, with time and taps in between.
//
//   extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
//     static TableFuzzer fuzzer(game_id::kSam, makeListener<SocketListenerSAM>, {SamCommand::Deal, SamCommand::Play},
//                               {serverPacket(TableCommand::JoinRoomSuccess, ...), serverPacket(SamCommand::Deal,
//                               ...)});
//     return fuzzer.run(data, size);
//   }
#pragma once

#include <cstdint>

#include "tests/support/TableDriver.h"

namespace cardhall::test {

// It never draws. The client is not shut down at exit, so the fuzzer may be a static.
class TableFuzzer {
 public:
  // `commands` are the game's own; those that all tables share are added. `script` is a valid stretch of a game, from
  // the packet that opens the table. Each input starts in the lobby, plays some of the script (mostly all of it,
  // sometimes none), and goes on with invented packets, damaged copies of the script's, taps and pauses.
  TableFuzzer(std::string gameId, ListenerFactory createListener, std::vector<CommandId> commands,
              std::vector<CPacket> script = {});

  // Answers 0, as libFuzzer expects.
  int run(const std::uint8_t* data, std::size_t size);

 private:
  class Input;

  void takeStep(Input& input);
  void pause(float seconds);
  CPacket invent(Input& input) const;
  CPacket damage(Input& input) const;

  TableDriver& table_;
  std::vector<CommandId> commands_;
  std::vector<CPacket> script_;
};

}  // namespace cardhall::test
