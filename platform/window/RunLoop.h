#pragma once
// The windowed frame loop: measured real frame time into Engine::Frame, paced to the target frame
// rate (60 when the game sets none), until the game quits, the window closes, SIGINT/SIGTERM, or
// `seconds` of real time have passed.
#include <optional>

namespace platform {
class Engine;
}

namespace platform::window {

class WindowHost;

void RunWindowed(Engine& engine, WindowHost& host, std::optional<double> seconds);

}  // namespace platform::window
