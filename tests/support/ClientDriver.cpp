/*
 * Runs the real client application inside the test process, with a recording host for its platform
 * requests and a list of the frames it sends, pings aside. The constructor installs the host and
 * hooks the transport before launchClient() starts the application, so startup traffic is caught
 * too. connectScripted() brings the client to a lobby, after which receive() plays the server by
 * delivering a packet straight to the transport and running one frame. The client's reaction is
 * read from the recorded frames, the host requests and the screen.
 */
#include "tests/support/ClientDriver.h"

#include <cstdlib>

#include <fmt/format.h>

#include "app/ClientApplication.h"
#include "com/security/network/DisconnectDetector.h"
#include "com/security/network/PacketFactory.h"
#include "com/security/network/SocketEV.h"
#include "core/config/ConfigLoader.h"
#include "core/model/RoomVO.h"
#include "desktop/DesktopHost.h"
#include "engine/base/Random.h"
#include "engine/http/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "games/table/TableSlot.h"
#include "lobby/SocketListener.h"
#include "lobby/login/LoginView.h"
#include "lobby/login/PreloaderUtil.h"
#include "lobby/quickjoin/QuickJoinLobby.h"
#include "tests/support/Environment.h"
#include "tests/wire/ConnectNow.h"
#include "tests/wire/MemorySocket.h"
#include "tests/wire/WaitUntil.h"
#include "ui/dialogs/DialogUtil.h"
#include "ui/dialogs/WaitingScreen.h"

namespace cardhall::test {
namespace {

// The 3 and 15 unused bytes must still be sent, since they keep the fields after them in place.
CPacket playerInfo() {
  const Raw unusedBefore{std::string(3, '\0')};
  const Raw unusedAfter{std::string(15, '\0')};
  return serverPacket(LobbyCommand::GetPlayerInfo, unusedBefore, String(""), Int(ClientDriver::kUserId),
                      String(ClientDriver::kUserName), Long(ClientDriver::kGold), Long(0), Long(0), unusedAfter, Int(0),
                      Int(0));
}

// The desktop's answers, on a device that is the same in every run and has no browser.
class AnsweringHost : public DesktopHost {
 public:
  AnsweringHost() : DesktopHost([](const std::string&) {}) {}

  std::string getDeviceId() override { return Host::current().getDeviceId(); }
};

// A packet can name any address as a picture's. A proxy that nobody runs keeps such requests on this machine.
void keepHttpOnLoopback() {
  // The final 1 replaces any proxy already set in the environment. Loopback is exempted below, so
  // a server in this process is still reached directly.
  for (const char* proxy : {"http_proxy", "https_proxy"}) setenv(proxy, "http://127.0.0.1:1", 1);
  setenv("no_proxy", "127.0.0.1", 1);
}

bool isPing(const SentPacket& packet) { return packet.commandId == static_cast<int>(LobbyCommand::PingPong); }

// A null view counts as not settled, so callers may pass the result of a search. While a pushed
// scene has yet to start running, the running and top scenes differ and the answer is false.
bool isSettledOnStage(const Node* view) {
  const auto& director = Director::getInstance();
  return view && view->isRunning() && director.getRunningScene() == director.getTopScene() &&
         !director.isInTransition();
}

template <class T>
std::vector<Ref<T>> findWithin(const Driver& driver, const Ref<const Node>& root) {
  // Keeps the drawing order of findAll(), which dialogText() and tapDialogButton() rely on. With a
  // null root each climb ends at null, so everything is erased and the result is empty.
  auto found = driver.findAll<T>();
  std::erase_if(found, [&root](const Ref<T>& node) {
    const Node* ancestor = node.get();
    while (ancestor && ancestor != root.get()) ancestor = ancestor->getParent();
    return ancestor == nullptr;
  });
  return found;
}

}  // namespace

std::string textOf(std::string_view key) { return ConfigLoader::CFS(key); }

ClientDriver::ClientDriver(Size windowPixels)
    : Driver(Unlaunched{}, windowPixels), host_(RecordingHost::createAndInstall()) {
  keepHttpOnLoopback();
  host_->answerer = make<AnsweringHost>();
  SocketEV::getInstance().frameSent.connect(this, [this](std::string_view frame) {
    if (!isPing(SentPacket::fromFrame(frame))) sentFrames_.emplace_back(frame);
  });
}

ClientDriver::~ClientDriver() { stopClient(); }

void ClientDriver::launchClient(const Deployment& deployment) {
  // Seeding comes after the launch, so random numbers drawn during startup do not shift the
  // sequence a test sees.
  launch(std::make_unique<ClientApplication>(deployment));
  seedRandom(1);
}

// The destructor calls this again after a subclass has done so, so each step must bear repeating.
// Waiting for HTTP comes before the engine stops, while there is still a client to take the
// answers.
void ClientDriver::stopClient() {
  SocketEV::getInstance().disconnect();
  waitForHttp();
  shutDown();
}

void ClientDriver::waitForPreloader() {
  waitFor("the preloader to finish", [this] { return !find<PreloaderUtil>(); });
}

void ClientDriver::waitForHttp() const {
  waitUntil("the web hosts have answered",
            [this] { return HttpClient::getInstance().getPendingCount() == heldHttpAnswers(); });
}

std::vector<std::string> ClientDriver::hostCalls(HostFunction function) const {
  std::vector<std::string> calls;
  for (const std::string& text : host().requests) {
    const Json request = Json::parse(text);
    if (request["functionName"].asInt() == static_cast<int>(function)) calls.push_back(request["params"].dump());
  }
  return calls;
}

bool ClientDriver::holdsWakeLock() const {
  // Later requests override earlier ones: first parameters of 1, 1 and 0 leave this false, as does
  // having no request at all.
  bool isHeld = false;
  for (const std::string& text : host_->requests) {
    const Json request = Json::parse(text);
    if (request["functionName"].asInt() == static_cast<int>(HostFunction::WakeLock)) {
      isHeld = request["params"][0].asInt() != 0;
    }
  }
  return isHeld;
}

std::vector<SentPacket> ClientDriver::takePackets() {
  std::vector<SentPacket> packets;
  // The exchange empties the list that takeBytes() shares, so whichever is called first gets the
  // frames.
  for (const std::string& frame : std::exchange(sentFrames_, {})) packets.push_back(SentPacket::fromFrame(frame));
  return packets;
}

std::string ClientDriver::takeBytes() {
  std::string bytes;
  for (const std::string& frame : std::exchange(sentFrames_, {})) bytes += frame;
  return bytes;
}

void ClientDriver::connectScripted(const std::string& gameId, const ListenerFactory& createListener) {
  MemorySocket::install();
  auto& transport = SocketEV::getInstance();
  transport.disconnect();
  TableSlot::getInstance().close();
  RoomVO::outRoomReason = RoomVO::kNoReason;
  Director::getInstance().popToRootScene();
  // This frame lets the scene change take effect before the dialogs are cleared and the new
  // connection starts.
  runFrame();
  DialogManager::getIns().clearAllDialog();

  seedRandom(1);
  // The listeners must be in place before the handshake below is delivered. Login and player info
  // go in without a frame; the game config goes through receive(), which runs one.
  transport.setListener(make<SocketListener>(), createListener ? createListener() : nullptr);
  transport.gameName = gameId;
  transport.interruptedGame.clear();
  connectNow("127.0.0.1", 1);
  transport.deliver(serverPacket(LobbyCommand::Login));
  transport.deliver(playerInfo());
  receive(LobbyCommand::GetGameConfig, String("{}"));
  // Drops what the handshake caused, so the test's first take holds only its own effects.
  takePackets();
  takeSounds();
}

void ClientDriver::receive(const CPacket& packet) {
  DisconnectDetector::getInstance().rewind();
  SocketEV::getInstance().deliver(packet);
  runFrame();
}

void ClientDriver::receiveFrame(std::string_view frame) {
  // A cut-off frame, or one with a byte too many, differs from its valid size and is never parsed.
  // A whole frame that cannot be parsed ends in the same failure.
  const bool isWhole = PacketFactory::getValidSize(frame) == std::ssize(frame);
  if (const auto packet = isWhole ? PacketFactory::analyzeData(frame) : std::nullopt) return receive(*packet);
  fail("This is not one whole frame: " + toHex(frame));
}

std::string ClientDriver::dialogText() const {
  const auto dialog = find<DialogUtil>();
  const auto labels = findWithin<Label>(*this, dialog);
  return labels.empty() ? "" : labels.front()->getString();
}

bool ClientDriver::showsDialog(std::string_view textKey, float limit) {
  // The dialog is looked for separately because dialogText() returns an empty string both for no
  // dialog and for an empty label.
  return runUntil([this, text = textOf(textKey)] { return find<DialogUtil>() && dialogText() == text; }, limit);
}

void ClientDriver::tapOk() { tapDialogButton(0); }

void ClientDriver::tapCancel() { tapDialogButton(1); }

void ClientDriver::tapDialogButton(std::size_t index) {
  if (!waitFor(
          "a dialog", [this] { return find<DialogUtil>() != nullptr; }, 1))
    return;
  // The dialog springs open, and a button that moves from under the finger is not pressed.
  run(0.5F);
  // Searched afresh, as the dialog may have changed during those 30 frames. Index 0 is the button
  // drawn first.
  const auto buttons = findWithin<Button>(*this, find<DialogUtil>());
  if (index >= buttons.size()) return fail("The dialog has no such button.");
  tap(buttons[index]);
}

bool ClientDriver::isBusy() const { return WaitingScreen::isWaiting(); }

bool ClientDriver::isAtLoginScene() const { return isSettledOnStage(&LoginView::getInstance()); }

// The temporary reference lives until the whole expression ends, so the raw pointer stays valid
// during the check.
bool ClientDriver::isInLobby() const { return isSettledOnStage(QuickJoinLobby::findOnTop().get()); }

bool ClientDriver::isAtTable() const { return isSettledOnStage(TableSlot::getInstance().getView()); }

bool ClientDriver::waitFor(std::string_view what, const std::function<bool()>& isDone, float limit) {
  if (runUntil(isDone, limit)) return true;
  fail(fmt::format("Waited {} s in vain for {}. The screen says: {}", limit, what, fmt::join(texts(), " | ")));
  return false;
}

}  // namespace cardhall::test
