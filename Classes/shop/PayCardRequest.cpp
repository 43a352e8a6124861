/*
 * Sends a card top-up or an award exchange by the route open at the moment of the call: a packet
 * with a waiting screen of up to 30 seconds, or a call to ApiPayment.
 */
#include "shop/PayCardRequest.h"

#include "com/security/network/SocketEV.h"
#include "core/portal/ApiPayment.h"
#include "ui/dialogs/DialogUtil.h"
#include "ui/dialogs/WaitingScreen.h"

namespace cardhall::payment {
namespace {

constexpr float kServerWait = 30;
constexpr int kNoThirdValue = 0;

}  // namespace

bool submitCard(int cardType, std::string_view pin, std::string_view serial) {
  // Counts bytes, before the route is chosen, so both routes keep the same limit: 200 passes, 201
  // is refused.
  if (pin.size() > kMaxCodeBytes || serial.size() > kMaxCodeBytes) {
    showMessage("c_ca_9");
    return false;
  }
  if (SocketEV::getInstance().isConnecting()) {
    WaitingScreen::startWaitingFor(kServerWait, LobbyCommand::PayCard);
    sendToServer(CmdSendRequestPayCard(cardType, pin, serial));
  } else {
    ApiPayment::payCard(cardType, pin, serial);
  }
  // True means that the request was handed on, not that the card was accepted.
  return true;
}

void submitAwardExchange(int vendorId, int awardId) {
  if (SocketEV::getInstance().isConnecting()) {
    WaitingScreen::startWaitingFor(kServerWait, LobbyCommand::ChangeAward);
    sendToServer(CmdSendChangeAward(vendorId, awardId, kNoThirdValue));
  } else {
    // The award comes first here, while the packet above starts with the vendor.
    ApiPayment::changeReward(awardId, vendorId);
  }
}

}  // namespace cardhall::payment
