/*
 * Takes a snapshot of the session and moves the shared counter that outdates earlier ones.
 */
#include "core/model/Session.h"

#include "core/model/UserVO.h"

namespace cardhall {

Session Session::current() { return {.number = latest_, .token = UserVO::getToken(), .userId = UserVO::userId}; }

void Session::advance() { ++latest_; }

}  // namespace cardhall
