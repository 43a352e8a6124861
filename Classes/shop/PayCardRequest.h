// The two money requests that several screens make: over the game server while one is connected, else to the portal.
#pragma once

#include <string_view>

#include "com/security/network/CPacket.h"

namespace cardhall {

using CmdSendRequestPayCard =
    Request<LobbyCommand::PayCard, wire::Int /*card type*/, wire::String /*pin*/, wire::String /*serial*/>;
// The server reads a third number, for which the client has no value: it is always 0.
using CmdSendChangeAward = Request<LobbyCommand::ChangeAward, wire::Int /*vendor*/, wire::Int /*award*/, wire::Int>;

namespace payment {

// The longest PIN or serial that the top-up form takes.
inline constexpr std::size_t kMaxTypedCode = 20;
// What any sender takes: a code that long could not be read back from a game server's message.
inline constexpr std::size_t kMaxCodeBytes = 200;

// The answer comes to the lobby dispatcher or to ApiPayment, which show it. False, with the player told, when the
// codes are too long to send.
bool submitCard(int cardType, std::string_view pin, std::string_view serial);
void submitAwardExchange(int vendorId, int awardId);

}  // namespace payment
}  // namespace cardhall
