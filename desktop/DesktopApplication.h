// Chooses what the desktop window runs, and gives it what it needs from this host.
#pragma once

#include <memory>

#include "desktop/Options.h"
#include "engine/Application.h"

namespace cardhall {

// Called before the window opens, with the asset root, the data folder, the deployment and the host already set. A
// std::exception that it throws ends the program with its text.
std::unique_ptr<Application> makeDesktopApplication(const Options& options);

}  // namespace cardhall
