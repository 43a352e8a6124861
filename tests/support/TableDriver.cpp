/*
 * Starts the client on a scripted in-memory socket and brings it to one game's lobby, from where a
 * test opens the table, cuts the connection and reads the seats. The constructor ends in
 * reconnect(), which also serves later to start over. beforeFrame() settles web requests and keeps
 * the disconnect watchdog quiet while the server is meant to be alive.
 */
#include "tests/support/TableDriver.h"

#include "com/security/network/DisconnectDetector.h"
#include "com/security/network/SocketEV.h"
#include "core/config/ConfigLoader.h"
#include "core/config/Deployment.h"
#include "core/model/UserVO.h"
#include "games/table/SeatView.h"
#include "tests/wire/MemorySocket.h"
#include "ui/table/BonusNum.h"

namespace cardhall::test {
namespace {

// Nothing listens there, so every web request fails at once.
constexpr char kNoHost[] = "127.0.0.1:1";

std::string remoteConfigFor(const std::string& gameId) {
  const Json servers = Json::object({{gameId, "127.0.0.1:0:1"}});
  return Json::object({{"info", Json::object({{"server", servers}})}}).dump();
}

}  // namespace

TableDriver::TableDriver(std::string gameId, ListenerFactory createListener, Size windowPixels)
    : ClientDriver(windowPixels), gameId_(std::move(gameId)), createListener_(std::move(createListener)) {
  // The socket and the server list have to be in place before the launch, since the configuration
  // hosts given to the client never answer.
  MemorySocket::install();
  ConfigLoader::getInstance().acceptRemoteConfig(remoteConfigFor(gameId_));
  launchClient({.configHost = kNoHost, .alternateConfigHost = kNoHost, .webHost = kNoHost, .portalSecret = "secret"});
  waitForPreloader();
  UserVO::setToken(kToken);
  reconnect();
}

void TableDriver::join(const CPacket& packet) {
  receive(packet);
  waitFor("the table", [this] { return isAtTable(); });
}

void TableDriver::cut() {
  SocketEV::getInstance().onDisconnected();
  runFrame();
}

void TableDriver::reconnect() {
  // Silence lasts for one connection only; the new one counts as heard from again.
  isSilent_ = false;
  connectScripted(gameId_, createListener_);
}

void TableDriver::beforeFrame(float /*elapsed*/) {
  waitForHttp();
  if (!isSilent_) DisconnectDetector::getInstance().rewind();
}

std::vector<int> TableDriver::chairsShowing(std::string_view picture) const {
  std::vector<int> chairs;
  for (const auto& found : findPictures(picture)) {
    // Climbs from the picture to the root. A picture outside any seat adds nothing, and a seat
    // that shows it twice is listed twice.
    for (const Node* node = found.get(); node; node = node->getParent()) {
      if (const auto* owner = dynamic_cast<const SeatView*>(node)) chairs.push_back(owner->getChair());
    }
  }
  return chairs;
}

std::vector<std::string> TableDriver::numbers() const {
  std::vector<std::string> found;
  for (const auto& number : findAll<BonusNum>()) found.push_back(number->getString());
  return found;
}

}  // namespace cardhall::test
