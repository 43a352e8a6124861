// The real client, with a host that notes what it is asked. AppDriver and TableDriver each give it a server.
#pragma once

#include "com/security/network/ClientListener.h"
#include "tests/standins/RecordingHost.h"
#include "tests/support/Driver.h"
#include "tests/wire/Wire.h"

namespace cardhall {
struct Deployment;
}

namespace cardhall::test {

// The text of a key in the text table.
std::string textOf(std::string_view key);

using ListenerFactory = std::function<Ref<ClientListener>()>;

template <class Listener>
Ref<ClientListener> makeListener() {
  return make<Listener>();
}

// Link `cardhall_test_app`. A step that cannot be taken fails the test, as a tap on something that is not there does.
class ClientDriver : public Driver {
 public:
  // The player, as a scripted server's handshake describes them. UserVO may be changed afterwards.
  static constexpr int kUserId = 1001;
  static constexpr char kUserName[] = "Lan";
  static constexpr Gold kGold = 1'000'000;

  // It answers as the desktop does for the sandbox.
  RecordingHost& host() const { return *host_; }
  // The parameters of each request with that function, as JSON.
  std::vector<std::string> hostCalls(HostFunction function) const;
  // What the last request about it asked for.
  bool holdsWakeLock() const;

  // What the client has written to a game server since either of these was last called. Pings are left out.
  std::vector<SentPacket> takePackets();
  std::string takeBytes();

  // Ends whatever is going on and comes to the game's lobby on a connection whose server says only what is received
  // here, with new listeners; `createListener` may be empty. Nothing is left to take.
  void connectScripted(const std::string& gameId, const ListenerFactory& createListener);

  // Hands the listeners a packet as if it had just arrived, and runs a frame.
  void receive(const CPacket& packet);
  //   receive(TableCommand::KickFromRoom, Byte(2), Byte(1));
  template <class... Fields>
  void receive(CommandId command, const Fields&... fields) {
    receive(serverPacket(command, fields...));
  }
  // One whole frame, as it is on the wire: receiveFrame(hex("80 00 04 01 0B C1 00")).
  void receiveFrame(std::string_view frame);

  // The text of the dialog that is open, or "".
  std::string dialogText() const;
  // Whether a dialog with the text of that key is open, or opens within `limit` seconds.
  [[nodiscard]] bool showsDialog(std::string_view textKey, float limit = 1);
  void tapOk();
  void tapCancel();
  // Whether the busy overlay is up.
  bool isBusy() const;

  // Which screen is on stage, its transition over. The login form and the picker are both the login scene.
  bool isAtLoginScene() const;
  bool isInLobby() const;
  bool isAtTable() const;

  // runUntil(), failing the test with `what` and the screen's texts when the time is up.
  bool waitFor(std::string_view what, const std::function<bool()>& isDone, float limit = 10);

 protected:
  explicit ClientDriver(Size windowPixels);
  ~ClientDriver() override;

  void launchClient(const Deployment& deployment);
  // Closes the connection and ends the client, for a subclass whose members serve it.
  void stopClient();
  void waitForPreloader();
  // Until every HTTP request has its answer waiting for the next frame.
  static void waitForHttp();

 private:
  void tapDialogButton(std::size_t index);

  Ref<RecordingHost> host_;
  std::vector<std::string> sentFrames_;
};

}  // namespace cardhall::test
