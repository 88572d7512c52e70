#pragma once

#include <string>

namespace engine {

// Opens the window and plays in real time from that scene until the app ends. Gives the process's exit status.
int RunApp(const std::string& firstScene);

}  // namespace engine
