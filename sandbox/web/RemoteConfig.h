// The document that the configuration host gives a client before it logs in.
#pragma once

#include "engine/storage/Json.h"

namespace cardhall::sandbox {

class Hall;

Json remoteConfig(const std::string& webHost, const Hall& hall);

}  // namespace cardhall::sandbox
