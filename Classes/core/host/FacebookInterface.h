// Requests to the host's social login. The answers come through PlatformInterface, under the callback id given here.
#pragma once

#include "core/host/Host.h"

namespace cardhall::FacebookInterface {

inline void login(int callbackId) { Host::current().callSocial(SocialRequest::Login, callbackId, {}); }
inline void logout(int callbackId) { Host::current().callSocial(SocialRequest::Logout, callbackId, {}); }
inline void onRegister() { Host::current().callSocial(SocialRequest::NoteRegistration, 0, {}); }
inline void getFriendsList(int callbackId) { Host::current().callSocial(SocialRequest::FriendList, callbackId, {}); }
inline void getMyProfile(int callbackId) { Host::current().callSocial(SocialRequest::OwnProfile, callbackId, {}); }
inline void publish_photo(int callbackId, const std::string& text) {
  Host::current().callSocial(SocialRequest::PublishPhoto, callbackId, text);
}
inline std::string getStatus() { return Host::current().getSocialStatus(); }

}  // namespace cardhall::FacebookInterface
