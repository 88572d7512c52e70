#pragma once

namespace engine {

class Window;

// Feeds what the system has reported about the window into the input, and keeps the screen's size up to date.
// While the app is suspended it sleeps until something happens. False once the user has closed the window.
bool PumpEvents(const Window& window);

}  // namespace engine
