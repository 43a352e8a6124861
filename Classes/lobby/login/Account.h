// What the ways into an account have in common: the request to the portal, and what is kept of its answer.
#pragma once

#include <string_view>

#include "core/model/UserVO.h"
#include "core/portal/ApiPortal.h"

namespace cardhall::account {

// How long the busy overlay waits for the answer to a form.
inline constexpr float kFormWait = 5;

// The credentials, with what the portal wants to know about the device.
ApiPortal createRequest(std::string_view method, LoginType type, std::string_view userName, std::string_view password);
// Sends it under the busy overlay, which stops before `onAnswer` is called. An answer that comes once the client has
// given up waiting for it and sent a newer request goes to `onLateAnswer` instead, without touching the overlay; by
// default it is left out. Either is called only while the request's session stands.
void send(const ApiPortal& request, float waitSeconds, ApiPortal::Handler onAnswer,
          ApiPortal::Handler onLateAnswer = {});
// A login by the form, the social login or a registration, sent as `send` does with the form's wait. Until its answer
// has come, the stored token's check leaves the data model to it.
void sendLogin(const ApiPortal& request, ApiPortal::Handler onAnswer);

// Asks the portal whether the stored token still logs in, under the busy overlay of `send`. If the player has gone on
// with the token meanwhile (see takeStoredTokenAsLogin), an answer that confirms that same token fills what only the
// portal knows (fillWhatOnlyThePortalKnows), with the player's id if no game server has named them yet, and calls
// `onLateConfirmation` in place of `onAnswer`; any other answer then changes nothing. Neither is called while a login
// that the player has sent since awaits its answer.
void checkStoredToken(float waitSeconds, ApiPortal::Handler onAnswer, Callback onLateConfirmation);
// The player has gone on with the stored token before its check answered (the game picker logs in with it): from here
// on the token is a session of its own, and only the check's answer is still heard in it. Does nothing once the check
// has answered.
void takeStoredTokenAsLogin();

// Shows the text of `textKey` for the code that has one, and the portal's own words for any other.
void explainRefusal(const PortalAnswer& answer, int knownCode, std::string_view textKey);
// The portal was not reached, or claims a success without opening a session.
bool hasFailed(const PortalAnswer& answer);
// Opens a session (see Session), fills the data model from a successful answer, and stores its token. The notices,
// mails and events are the new session's alone. The player's store receipts that the portal has not settled go out
// again.
void openSession(const Json& data);
// What a login's answer alone brings, and no game server tells: how the player signed in, the payment settings, the
// mails and the notices.
void fillWhatOnlyThePortalKnows(const Json& data);

}  // namespace cardhall::account
