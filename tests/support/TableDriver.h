// The real client in one game's lobby, on a connection whose server says only what the test writes by hand.
//
//   TableDriver table(game_id::kSam, makeListener<SocketListenerSAM>);
//   table.join(serverPacket(TableCommand::JoinRoomSuccess, ...));
//   table.receive(SamCommand::Deal, list<Byte>({0, 4, 8}));
//   table.tapPicture("btn_pass.png");
//   EXPECT_THAT(table.takePackets(), ElementsAre(sent(SamCommand::Pass)));
#pragma once

#include "com/security/network/GameId.h"
#include "tests/support/ClientDriver.h"

namespace cardhall::test {

class TableDriver : public ClientDriver {
 public:
  static constexpr char kToken[] = "token";

  // Returns with the lobby on stage and nothing left to take. The game needs no row in the catalogue, and
  // `createListener` may be empty.
  TableDriver(std::string gameId, ListenerFactory createListener, Size windowPixels = kDefaultWindow);

  // Receives the packet that opens the table, and runs until the table is on stage.
  void join(const CPacket& packet);

  // The server counts as heard from in every frame until this is called; then the watchdog has its way.
  void fallSilent() { isSilent_ = true; }
  // Loses the connection, and runs a frame.
  void cut();

  // The chairs whose seat shows the picture, in drawing order.
  std::vector<int> chairsShowing(std::string_view picture) const;
  // The money deltas on the table, as they read.
  std::vector<std::string> numbers() const;
  // Ends whatever is going on and comes back to the lobby on a new connection, with new listeners.
  void reconnect();

 protected:
  void beforeFrame(float elapsed) override;

 private:
  std::string gameId_;
  ListenerFactory createListener_;
  bool isSilent_ = false;
};

}  // namespace cardhall::test
