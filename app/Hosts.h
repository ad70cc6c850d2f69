#pragma once
#include "app/CommandLine.h"

namespace platform {
class Engine;
}

namespace app {

// Runs fixed 1/60 s frames until --seconds have passed or the game quits; 0 on success.
int RunHeadless(platform::Engine& engine, const CommandLine& line);

}  // namespace app
