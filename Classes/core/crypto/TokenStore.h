// The login token at rest: encrypted in the user defaults, under a random key in a private file beside them.
#pragma once

#include <string>
#include <string_view>

namespace cardhall::TokenStore {

// Empty when there is none, or when it does not decrypt.
std::string load();
void save(std::string_view token);

}  // namespace cardhall::TokenStore
