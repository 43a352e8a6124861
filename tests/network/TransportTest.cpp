/*
 * Drives the transport through connecting, receiving, sending and every kind of ending, and checks
 * what its two listeners hear and in which order. Connects, reads and closings go on away from the
 * main thread, while listeners are called from scheduler ticks. So a test ticks to hear events,
 * and waits on a condition for what happens elsewhere. Most tests talk to a scripted peer on
 * loopback; others install a socket factory to control when a connect ends, how much a write takes
 * or how fast bytes arrive.
 */
#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <iterator>
#include <mutex>
#include <optional>
#include <thread>

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "com/security/network/Connection.h"
#include "com/security/network/DefaultSocket.h"
#include "com/security/network/TableMessages.h"
#include "tests/network/TransportFixture.h"
#include "tests/wire/LoopbackServer.h"
#include "tests/wire/MemorySocket.h"
#include "tests/wire/WaitUntil.h"

namespace cardhall::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Transport = TransportFixture;

// The temporary peer is gone when the function returns, so its port no longer has a listener and a
// connect to it is refused.
int unusedPort() { return ScriptedPeer().getPort(); }

// Linux lists the open descriptors of the process here. The one that reads the directory is
// counted too, but equally in each call, so two counts can be compared.
auto countOpenFiles() { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); }

TEST_F(Transport, DeliversOneFrameATickToTheLobbyAndThenTheGame) {
  connect();
  // Two whole frames and the first two bytes of a third, whose rest comes in two more pieces. Its
  // command FFFF is read as signed, hence the -1.
  peer.sendBytes(hex("90 0004 01 0007 00  90 0004 01 0008 00  90 00"));
  EXPECT_THAT(tick(), ElementsAre("lobby 7", "game 7"));
  EXPECT_THAT(tick(), ElementsAre("lobby 8", "game 8"));
  peer.sendBytes(hex("04 01 FFFF"));
  EXPECT_THAT(tick(), IsEmpty());
  peer.sendBytes(hex("00"));
  EXPECT_THAT(tick(), ElementsAre("lobby -1", "game -1"));
}

TEST_F(Transport, TheStreamGoesOnAfterUnusableBodiesAndLongOnes) {
  connect();
  // Both frames have a valid length and a body that gives no packet, so the reader still knows
  // where the next one starts. The four ticks suffice even if each of these takes up one.
  peer.sendBytes(hex("90 0000  B0 0004 01 0001 00"));
  peer.send(7, Raw{std::string(1 << 20, 'x')});
  peer.sendBytes(frameOf(serverPacket(8).getData(), Compression::Gzip));
  EXPECT_THAT(tick(4), ElementsAre("lobby 7", "game 7", "lobby 8", "game 8"));
}

TEST_F(Transport, SendsAtOnceAndAnnouncesEachFrame) {
  Events announced;
  transport.frameSent.connect([&](std::string_view frame) { announced.push_back(toHex(frame)); });
  connect();
  // The text does not fit the length field, whose largest value is 32767. Neither the peer nor the
  // announcement sees a byte of it, and the next message goes out as usual.
  sendToServer(CmdSendChatMessage(std::string(70000, 'x')));
  sendToServer(encode<CmdSendEmoticon>(9));
  EXPECT_THAT(peer.takePackets(), ElementsAre(sent(TableCommand::Emoticon, Byte(9), Byte(0))));
  EXPECT_THAT(announced, ElementsAre("90 00 05 01 0B B9 09 00"));
}

TEST_F(Transport, ALossComesAfterTheFramesBeforeItAndOnlyOnce) {
  connect();
  peer.send(7);
  peer.cut();
  EXPECT_FALSE(transport.isConnecting());
  // Four events need few ticks. The others are there to catch a loss that is reported again.
  EXPECT_THAT(tick(10), ElementsAre("lobby 7", "game 7", "lobby lost", "game lost"));

  connectNow("localhost", peer.getPort());
  peer.send(8);
  EXPECT_THAT(tick(10), ElementsAre("lobby connected", "game connected", "lobby 8", "game 8"));
}

TEST_F(Transport, AnImpossibleLengthIsALoss) {
  // The first length would make a frame of 0 bytes, and the second is one byte over 4 MiB. After
  // either, the start of the next frame is unknown, so command 8 must not be heard.
  for (const auto* length : {"90 FF FD", "98 00 40 00 01"}) {
    connect();
    peer.sendBytes(hex("90 0004 01 0007 00") + hex(length) + hex("90 0004 01 0008 00"));
    EXPECT_THAT(tick(10), ElementsAre("lobby 7", "game 7", "lobby lost", "game lost")) << length;
    waitUntil("the client hangs up", [this] { return !peer.hasClient(); });
  }
}

TEST_F(Transport, NothingOfOneConnectionReachesTheNext) {
  // The first entry does nothing, so there the next connect replaces a connection that is still
  // open. The last one throws away the events that its ending caused.
  const Callback endings[] = {
      [] {},
      [this] { peer.cut(); },
      [this] { transport.disconnect(); },
      [this] { transport.onDisconnected(), takeEvents(); },
  };
  for (const auto& end : endings) {
    connect();
    // This leaves a whole frame that is not yet delivered and the start of another. If that start
    // were kept, the first bytes of the next connection would be taken for its rest.
    peer.sendBytes(hex("90 0004 01 0007 00  90 0004 01"));
    end();
    // With no connection the message has to be dropped. If it were held back, the peer would
    // receive it ahead of the Hello below.
    if (!transport.isConnecting()) sendToServer(CmdSendChatMessage("too late"));

    connect();
    sendToServer(CPacket(LobbyCommand::Hello));
    EXPECT_EQ(toHex(peer.takeBytes()), "90 00 03 00 00 00");
    peer.send(8);
    EXPECT_THAT(tick(10), ElementsAre("lobby 8", "game 8"));
  }
}

TEST_F(Transport, DisconnectingReportsNoLossAndLeavesNothingOpen) {
  int closings = 0;
  transport.socketClosed.connect([&] { ++closings; });
  const auto openFiles = countOpenFiles();
  for (int i = 0; i < 50; ++i) {
    connect();
    // Every other round ends with a frame that has not been delivered.
    if (i % 2) peer.send(7);
    transport.disconnect();
    // A packet handed over after the disconnect must not reach the listeners either.
    transport.deliver(serverPacket(8));
    ASSERT_THAT(tick(3), IsEmpty());
  }
  connectNow(ScriptedPeer::kHost, unusedPort());
  waitUntil("the client hangs up", [this] { return !peer.hasClient(); });
  waitUntil("every socket is closed", [&] { return countOpenFiles() == openFiles; });
  // Fifty disconnects and one refused connect make 51, so an attempt that fails announces the
  // closing of its socket as well.
  EXPECT_EQ(closings, 51);
}

TEST_F(Transport, OnlyASuccessfulConnectClearsTheInterruptedGame) {
  transport.interruptedGame = game_id::kSam;
  installListeners();
  // A port 65536 too high has the same low 16 bits as the peer's. Cut down to 16 bits it would
  // connect, where a failure is expected.
  const std::pair<const char*, int> nowhere[] = {
      {ScriptedPeer::kHost, unusedPort()}, {ScriptedPeer::kHost, peer.getPort() + 65536}, {"", peer.getPort()}};
  for (const auto& [host, port] : nowhere) {
    connectNow(host, port);
    EXPECT_THAT(takeEvents(), ElementsAre("lobby failed", "game failed")) << host << ":" << port;
  }
  EXPECT_EQ(transport.interruptedGame, game_id::kSam);
  connect();
  EXPECT_EQ(transport.interruptedGame, "");
}

TEST_F(Transport, AListenerMayDisconnectInItsOwnCallback) {
  installListeners();
  // The reaction runs in the first callback, the lobby's, which notes its event only afterwards.
  // The game's listener is still to be called at that point, and the disconnect must prevent it.
  insideListener = [this] { transport.disconnect(); };
  connectNow(ScriptedPeer::kHost, unusedPort());
  EXPECT_THAT(takeEvents(), ElementsAre("lobby failed"));

  connect();
  peer.send(7);
  peer.send(8);
  insideListener = [this] { transport.disconnect(); };
  EXPECT_THAT(tick(10), ElementsAre("lobby 7"));
}

TEST_F(Transport, AListenerThatConnectsAgainKeepsTheOldLossFromTheNewGame) {
  connect();
  peer.cut();
  // The lobby's listener is replaced while its own callback runs, and it uses its name after that.
  // It therefore has to stay alive until the callback returns. The game's listener of the old
  // connection must not hear the loss any more.
  insideListener = [this] { installListeners(), transport.connect(ScriptedPeer::kHost, peer.getPort()); };
  // The new connection may open within these ticks or after them.
  Events events = tick(10);
  awaitConnect();
  std::ranges::move(takeEvents(), std::back_inserter(events));
  EXPECT_THAT(events, ElementsAre("lobby lost", "lobby connected", "game connected"));
  peer.send(8);
  EXPECT_THAT(tick(), ElementsAre("lobby 8", "game 8"));
}

TEST_F(Transport, ReconnectAndAutoReconnect) {
  // Without an earlier connect there is no address to go back to.
  EXPECT_FALSE(transport.reconnect());
  connect();
  transport.setAutoReconnect(true);
  peer.cut();
  // With the setting on, a cut connection is opened again and the listeners hear of neither the
  // loss nor the new connection.
  EXPECT_THAT(tick(10), IsEmpty());
  EXPECT_TRUE(transport.isConnecting());
  EXPECT_TRUE(transport.reconnect());
  awaitConnect();
  sendToServer(CmdSendQuitRoom());
  EXPECT_THAT(peer.takePackets(), ElementsAre(sent(TableCommand::UserExitRoom)));
}

// The lookup and the connect wait off the main thread, and until they are over nothing can be sent.
TEST_F(Transport, TheGameGoesOnWhileAConnectWaitsForItsServer) {
  static constexpr auto kLimit = std::chrono::milliseconds(300);
  const UnreachableServer server;
  transport.setSocketFactory([] { return std::make_unique<DefaultSocket>(kLimit); });
  int framesSent = 0;
  transport.frameSent.connect([&](std::string_view) { ++framesSent; });
  installListeners();

  const auto start = std::chrono::steady_clock::now();
  transport.connect(ScriptedPeer::kHost, server.listener.port);
  // Half the limit leaves room for a slow machine, and still tells a call that returns at once
  // from one that waits 300 milliseconds.
  EXPECT_LT(std::chrono::steady_clock::now() - start, kLimit / 2) << "the call waited for the server";
  EXPECT_TRUE(transport.isDoConnection());
  EXPECT_FALSE(transport.isConnecting());
  // Sent while the attempt is pending, this is neither written nor kept for later; the count of
  // frames stays 0 to the end.
  sendToServer(CmdSendQuitRoom());

  const FirstHeard heard = tickUntilHeard("the attempt is over");
  EXPECT_GE(std::chrono::steady_clock::now() - start, kLimit);
  EXPECT_GT(heard.ticks, 10);
  EXPECT_THAT(heard.events, ElementsAre("lobby failed", "game failed"));
  EXPECT_EQ(framesSent, 0);
  EXPECT_FALSE(transport.isConnectPending());
}

// A resolver may keep its answer for as long as it likes. The connect gives up on it at its limit all the same, and the
// late answer goes nowhere; a name that is answered at once connects, and a number is not looked up.
TEST_F(Transport, ALookupThatDoesNotAnswerFailsTheConnectAtItsLimit) {
  static constexpr auto kLimit = std::chrono::milliseconds(300);
  static constexpr char kSilentName[] = "silent.example";
  // Answers every name with loopback, and the silent one only once the test lets it, or after a long while.
  struct StandIn {
    std::mutex mutex;
    std::condition_variable released;
    bool isReleased = false;
    bool hasAnsweredLate = false;
    Events asked;
  };
  // The lookup outlasts the connect that asked for it, so the resolver holds a share of this state
  // and doesn't refer to the test's locals. The mutex guards all the fields, as the resolver runs
  // on another thread.
  const auto standIn = std::make_shared<StandIn>();
  const Resolver resolve = [standIn](const std::string& name) {
    std::unique_lock lock(standIn->mutex);
    standIn->asked.push_back(name);
    if (name == kSilentName) {
      // The wait gives up the mutex, so the test can look at the state meanwhile. After two
      // seconds it ends by itself, so a failed check does not leave the thread waiting.
      standIn->released.wait_for(lock, std::chrono::seconds(2), [&] { return standIn->isReleased; });
      standIn->hasAnsweredLate = true;
    }
    return std::optional(in_addr{htonl(INADDR_LOOPBACK)});
  };
  const auto hasAnsweredLate = [standIn] {
    const std::lock_guard lock(standIn->mutex);
    return standIn->hasAnsweredLate;
  };
  transport.setSocketFactory([resolve] { return std::make_unique<DefaultSocket>(kLimit, resolve); });
  installListeners();

  const auto start = std::chrono::steady_clock::now();
  transport.connect(kSilentName, peer.getPort());
  const FirstHeard heard = tickUntilHeard("the attempt is over");
  EXPECT_GE(std::chrono::steady_clock::now() - start, kLimit);
  // The attempt ended near 300 milliseconds while the resolver was still holding its answer.
  EXPECT_FALSE(hasAnsweredLate()) << "the connect waited for the lookup";
  EXPECT_GT(heard.ticks, 10);
  EXPECT_THAT(heard.events, ElementsAre("lobby failed", "game failed"));

  {
    // The lock has to end with this block, because the wait below takes the same mutex on this
    // thread.
    const std::lock_guard lock(standIn->mutex);
    standIn->isReleased = true;
  }
  standIn->released.notify_one();
  waitUntil("the late answer", hasAnsweredLate);
  EXPECT_THAT(tick(10), IsEmpty());
  EXPECT_FALSE(peer.hasClient());

  connectNow("quick.example", peer.getPort());
  EXPECT_THAT(takeEvents(), ElementsAre("lobby connected", "game connected"));
  connect();
  const std::lock_guard lock(standIn->mutex);
  // The connect just above went to a numeric host, and no third name was asked for.
  EXPECT_THAT(standIn->asked, ElementsAre(kSilentName, "quick.example"));
}

// Its connect waits until the test lets it end, as it likes; a transport that waits for it gives up after a while.
class GatedSocket : public MemorySocket {
 public:
  struct Gate {
    // Both values are set under the lock before the wake-up, so the waiting connect can't see an
    // open gate with a stale result.
    void open(bool connects) {
      const std::lock_guard lock(mutex);
      isConnecting = connects;
      isOpen = true;
      opened.notify_all();
    }

    std::mutex mutex;
    std::condition_variable opened;
    bool isOpen = false;
    bool isConnecting = false;
    // Counted by whichever thread closes the socket while the test reads it, hence atomic.
    std::atomic<int> closings = 0;
  };

  explicit GatedSocket(std::shared_ptr<Gate> gate) : gate_(std::move(gate)) {}

  bool connectSocket(const std::string&, int) override {
    std::unique_lock lock(gate_->mutex);
    // When the two seconds run out, the wait returns false and the connect counts as refused.
    return gate_->opened.wait_for(lock, std::chrono::seconds(2), [this] { return gate_->isOpen; }) &&
           gate_->isConnecting;
  }
  void closeSocket() override { ++gate_->closings; }

 private:
  std::shared_ptr<Gate> gate_;
};

// A logout, a tap on another game and the login scene each end the attempt first.
TEST_F(Transport, AConnectOvertakenIsHeardOfByNobodyAndClosesItsSocket) {
  const std::pair<const char*, Callback> overtakers[] = {
      {"a disconnect", [this] { transport.disconnect(); }},
      {"another connect", [this] { connect(); }},
  };
  // The dropped attempt may end either way, and a late success must be as silent as a late
  // refusal.
  for (const bool connects : {true, false}) {
    for (const auto& [overtaker, overtake] : overtakers) {
      SCOPED_TRACE(fmt::format("{}, {}", overtaker, connects ? "connected" : "refused"));
      auto gate = std::make_shared<GatedSocket::Gate>();
      // The first socket is the gated one. A connect that overtakes it gets a real socket and can
      // succeed while the gate is still shut.
      transport.setSocketFactory([gate, isFirst = true]() mutable -> std::unique_ptr<CommonSocket> {
        if (std::exchange(isFirst, false)) return std::make_unique<GatedSocket>(gate);
        return std::make_unique<DefaultSocket>();
      });
      transport.interruptedGame = game_id::kSam;
      installListeners();
      transport.connect("gated", 1);
      ASSERT_THAT(tick(3), IsEmpty());

      overtake();
      // True after another connect and false after a disconnect. The end of the dropped attempt
      // must not change it.
      const bool wasConnected = transport.isConnecting();
      gate->open(connects);
      waitUntil("the dropped attempt closes its socket", [&] { return gate->closings == 1; });
      EXPECT_THAT(tick(3), IsEmpty());
      EXPECT_EQ(transport.isConnecting(), wasConnected);
      // Only the connect that took over clears the game. After a disconnect it stays, even where
      // the dropped attempt connected late.
      EXPECT_EQ(transport.interruptedGame, wasConnected ? "" : game_id::kSam);
      transport.disconnect();
    }
  }
}

// Takes two bytes at a time, and fails after eight.
class FailingSocket : public MemorySocket {
 public:
  // The bytes handed to the base are what the transport will read: one frame whose command 0025 is
  // 37.
  FailingSocket(std::string& written, int& closings)
      : MemorySocket(hex("90 0004 01 0025 00")), written_(written), closings_(closings) {}

  int sendData(std::string_view bytes) override {
    if (written_.size() == 8) return -1;
    written_ += bytes.substr(0, 2);
    return 2;
  }
  void closeSocket() override { ++closings_; }

 private:
  std::string& written_;
  int& closings_;
};

TEST_F(Transport, APartialWriteIsFinishedAndAFailedOneIsALoss) {
  std::string written;
  int closings = 0;
  transport.setSocketFactory([&] { return std::make_unique<FailingSocket>(written, closings); });
  connect();
  sendToServer(CmdSendQuitRoom());
  // Six bytes at two a call take three writes. The second message gets two more through, reaches
  // eight and fails.
  EXPECT_EQ(toHex(written), "90 00 03 01 0B C0");

  sendToServer(CmdSendQuitRoom());
  EXPECT_FALSE(transport.isConnecting());
  // The connection counts as over at once, but the loss reaches the queue on its own time. Ticking
  // before that could miss it.
  waitUntil("the loss is queued", [this] { return transport.getStatistics().isLossQueued; });
  EXPECT_THAT(tick(10), ElementsAre("lobby 37", "game 37", "lobby lost", "game lost"));
  transport.disconnect();
  // The disconnect after the loss must not close the socket a second time.
  EXPECT_EQ(closings, 1);
}

TEST_F(Transport, AFloodWaitsInTheSocketAndNotInTheQueue) {
  constexpr std::size_t kFrames = 24;
  const std::string frame = frameOf(serverPacket(7, Raw{std::string(1 << 20, 'x')}).getData());
  std::string flood;
  for (std::size_t i = 0; i < kFrames; ++i) flood += frame;
  MemorySocket::install(flood);
  connect();
  // Each frame carries 1 MiB, so the limit in bytes divided by 1 MiB is the number of frames that
  // the queue takes.
  constexpr std::size_t kRoom = Connection::kMaxQueuedBytes >> 20;
  // This counts the frames not yet delivered, one fewer each round. Once fewer remain than the
  // queue has room for, it can hold no more than those, hence the smaller of the two. Twenty
  // rounds leave four frames.
  for (std::size_t left = kFrames; left > 4; --left) {
    waitUntil("the queue fills", [&] { return transport.getStatistics().queuedFrames >= std::min(left, kRoom); });
    std::this_thread::sleep_for(std::chrono::milliseconds(5));  // Gives a reader that does not pause time to show it.
    ASSERT_LE(transport.getStatistics().queuedFrames, kRoom);
    ASSERT_THAT(tick(), ElementsAre("lobby 7", "game 7"));
  }

  connect();
  waitUntil("the reader pauses", [&] { return transport.getStatistics().queuedFrames == kRoom; });
  // The queue is full and the reader paused, so ending the connection must not depend on anyone
  // taking frames out.
  transport.disconnect();
}

// A server that takes no more, as one does whose player's phone has lost its signal. The bytes that the buffers hold
// are the last words of the connection: they still go out, but the game does not wait for them.
TEST_F(Transport, EndingAConnectionReturnsWhileWhatIsLeftToSendStillGoes) {
  const auto openFiles = countOpenFiles();
  // Optional, so that the server can be closed before the descriptors are counted again at the
  // end.
  std::optional<LoopbackServer> server(std::in_place, 1);
  transport.setSocketFactory([] { return std::make_unique<DefaultSocket>(std::chrono::milliseconds(50)); });
  installListeners();
  connectNow(ScriptedPeer::kHost, server->port);
  const int peer = accept(server->handle, nullptr, nullptr);
  ASSERT_GE(peer, 0);
  const std::string chunk(1 << 20, 'x');
  // The peer does not read, so the system's buffers on both sides fill up until a send fails and
  // the connection counts as over. If 64 MiB were not enough for that, the next line would stop
  // the test.
  for (int i = 0; i < 64 && transport.isConnecting(); ++i) transport.send(chunk);
  ASSERT_FALSE(transport.isConnecting()) << "the buffers are full";
  // Counts what the system accepted. After a partial last chunk this need not be a whole number of
  // MiB, and the peer has to receive exactly as much.
  const std::size_t sent = transport.getStatistics().bytesSent;

  // The peer starts reading when the call has returned, or when it has waited long enough to see that the call waits
  // for it.
  std::mutex mutex;
  std::condition_variable returned;
  bool hasReturned = false;
  std::atomic<std::size_t> received = 0;
  std::thread reader([&] {
    std::unique_lock lock(mutex);
    returned.wait_for(lock, std::chrono::seconds(2), [&] { return hasReturned; });
    lock.unlock();
    std::array<char, 1 << 16> buffer;
    // The loop ends at 0, when the client has closed and all its bytes are read, or at an error. A
    // connection that was reset would lose bytes and leave the total short.
    for (ssize_t count = 0; (count = recv(peer, buffer.data(), buffer.size(), 0)) > 0;) received += count;
  });
  transport.onDisconnected();
  // Taken before the reader is released. It is 0 unless the call lasted so long that the reader's
  // two seconds ran out and it began by itself.
  const std::size_t receivedOnReturn = received;
  {
    const std::lock_guard lock(mutex);
    hasReturned = true;
  }
  returned.notify_one();
  reader.join();

  EXPECT_EQ(receivedOnReturn, 0) << "the call waited for the peer to read";
  EXPECT_EQ(received, sent);
  close(peer);
  server.reset();
  // The call has returned before the socket is closed, so the count needs a wait.
  waitUntil("the socket is closed", [&] { return countOpenFiles() == openFiles; });
}

TEST(DefaultSocket, WritingToAPeerThatHasGoneFailsWithoutASignal) {
  DefaultSocket socket;
  {
    const ScriptedPeer peer;
    ASSERT_TRUE(socket.connectSocket(ScriptedPeer::kHost, peer.getPort()));
  }
  // The first writes may still succeed, as the system takes them before it learns that the peer
  // has gone. On a closed connection a write can also raise SIGPIPE, which by default ends the
  // process.
  waitUntil("a write fails", [&] { return socket.sendData("x") < 0; });
  EXPECT_LT(socket.sendData("x"), 0);
}

TEST(DefaultSocket, GivesUpOnAServerThatDoesNotAnswer) {
  const UnreachableServer server;
  // Cleared so that the value checked below comes from this attempt. A connect that the system
  // itself gave up on would leave ETIMEDOUT.
  errno = 0;
  DefaultSocket socket(std::chrono::milliseconds(50));
  EXPECT_FALSE(socket.connectSocket(ScriptedPeer::kHost, server.listener.port));
  EXPECT_EQ(errno, EINPROGRESS) << "our limit ended the attempt, not the system's";
}

}  // namespace
}  // namespace cardhall::test
