// The login token at rest: encrypted in the user defaults, under a random key in a private file beside them. Other
// secrets of the player's are kept the same way, each under a user-defaults key of its own.
#pragma once

#include <string>
#include <string_view>

namespace cardhall::TokenStore {

// Empty when there is none, or when it does not decrypt.
std::string load();
void save(std::string_view token);

// The same for any other text, kept under `defaultsKey`.
std::string loadSealed(std::string_view defaultsKey);
void saveSealed(std::string_view defaultsKey, std::string_view text);

}  // namespace cardhall::TokenStore
