// Reads the dictionaries and numbers of a ".plist" file.
#pragma once

#include <string_view>

#include "engine/storage/Json.h"

namespace cardhall {

// Missing when the file is. Every value that is not a dictionary is read as a number, 0 if it is none.
Json readPropertyList(std::string_view file);

}  // namespace cardhall
