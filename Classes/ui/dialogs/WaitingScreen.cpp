/*
 * Keeps one busy overlay over the scene and replaces it at each new start. The starts meet in the
 * static show(); the stops check the ticket, the command or the kind of wait and then call the
 * overlay's own stop(). That frees touches at once but posts the removal for later, so a stopped
 * overlay can still be the current one for a moment.
 */
#include "ui/dialogs/WaitingScreen.h"

#include <algorithm>

#include "com/security/network/SocketEV.h"
#include "engine/actions/Actions.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Scheduler.h"
#include "ui/dialogs/DialogUtil.h"
#include "ui/widgets/Spinner.h"

namespace cardhall {
namespace {

constexpr int kDimming = 100;

Handle<WaitingScreen>& current() { return immortal<Handle<WaitingScreen>>(); }

}  // namespace

WaitTicket WaitingScreen::startWaitingScreen(float seconds) {
  const WaitTicket ticket = newWaitTicket();
  startWaitingScreen(seconds, ticket);
  return ticket;
}

void WaitingScreen::startWaitingScreen(float seconds, WaitTicket ticket) { show(seconds, ticket, Awaited::Portal, {}); }

WaitTicket WaitingScreen::startWaitingForServer(float seconds) {
  const WaitTicket ticket = newWaitTicket();
  show(seconds, ticket, Awaited::Server, {});
  return ticket;
}

void WaitingScreen::show(float seconds, WaitTicket ticket, Awaited awaited, std::initializer_list<int> answers) {
  // Leaving the scene runs the old overlay's stop() through onExit(), which cancels its time-out.
  if (current()) current()->removeFromParent();
  const auto overlay = make<WaitingScreen>(seconds, ticket, awaited, answers);
  current() = overlay;
  addToScene(overlay, zorder::kBusyOverlay);
}

void WaitingScreen::stopWaitingScreen() {
  if (current()) current()->stop();
}

void WaitingScreen::stopWaitingScreen(WaitTicket ticket) {
  // If ticket A's overlay was replaced by B's, a late stop for A matches nothing and B's stays up.
  if (current() && current()->ticket_ == ticket) current()->stop();
}

void WaitingScreen::restartWaitingScreen(WaitTicket ticket, float seconds) {
  // An overlay that has been stopped is not revived. The empty answer list loses nothing a ticket
  // holder relies on, as startWaitingFor() does not hand out its ticket.
  if (isWaiting() && current()->ticket_ == ticket) show(seconds, ticket, current()->awaited_, {});
}

void WaitingScreen::stopWaitingFor(int command) {
  if (current() && std::ranges::find(current()->answers_, command) != current()->answers_.end()) current()->stop();
}

void WaitingScreen::stopWaitingForServer() {
  if (current() && current()->awaited_ == Awaited::Server) current()->stop();
}

bool WaitingScreen::isWaiting() { return current() && current()->isTouchEnabled(); }

WaitingScreen::WaitingScreen(float seconds, WaitTicket ticket, Awaited awaited, std::vector<int> answers)
    : OnTopObjectUtil(priority::kBusyOverlay), ticket_(ticket), awaited_(awaited), answers_(std::move(answers)) {
  addChild(ColorLayer::create(color::kBlack, kDimming));
  spinner_ = addAt(Spinner::create(), getCenter());
  // The time-out is an action of this node, so stopAllActions() in stop() cancels it.
  runAction(after(seconds, [this] { onTimeOut(); }));
  if (awaited_ == Awaited::Server) SocketEV::getInstance().socketClosed.connect(this, &WaitingScreen::stop);
  // Whatever it waits for was asked in the session that a logout ends, whose answers are left out.
  CoreEvents::getInstance().loggedOut.connect(this, &WaitingScreen::stop);
}

void WaitingScreen::onTimeOut() {
  stop();
  showMessage("c_m120");
}

void WaitingScreen::stop() {
  // Removal calls this again through onExit(), so each step here must bear being repeated.
  setTouchEnabled(false);
  stopAllActions();
  spinner_->stop();
  // Not a timer of this node, which would wait for as long as its scene is covered.
  Scheduler::getInstance().post(guarded(this, &Node::removeFromParent));
}

}  // namespace cardhall
