// Runs an application in a window, frame by frame, until it ends or the window is closed.
#pragma once

#include <memory>

#include "engine/Application.h"

namespace cardhall {

class Window;

void runMainLoop(Window& window, std::unique_ptr<Application> application);

}  // namespace cardhall
