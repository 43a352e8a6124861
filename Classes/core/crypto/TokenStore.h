// The login token at rest: encrypted in the user defaults, under a random key in a private file beside them. Other
// secrets of the player's are kept the same way, each under a user-defaults key of its own.
#pragma once

#include <string>
#include <string_view>

namespace cardhall::TokenStore {

// Empty when there is none, or when it does not decrypt.
std::string load();
void save(std::string_view token);

// The same for any other text, kept under `defaultsKey`. A value that is there but does not decrypt reads as none,
// and is set aside.
std::string loadSealed(std::string_view defaultsKey);
// Nothing sealed goes to disk before its key: while the key cannot be written, the text holds for this run alone, and
// it is saved with the first later save that can write the key.
void saveSealed(std::string_view defaultsKey, std::string_view text);

// Moves the sealed value of `defaultsKey` to the first free key "defaultsKey.damaged[-N]", still sealed, so that its
// owner can rescue it, and names it in the log. For a value that decrypts but does not read.
void setAside(std::string_view defaultsKey);

}  // namespace cardhall::TokenStore
