// Runs the game in a window the way a phone would run it.
#pragma once

#include "platform/application.h"
#include "platform/window.h"

namespace kb {

/// Launches the application and runs it at its target frame rate. Losing focus or being minimised
/// pauses it. Returns after quitting it, when the window is closed, a quit signal has been caught or
/// the game itself asks to end.
void RunMainLoop(Window& window, Application& application);

}  // namespace kb
