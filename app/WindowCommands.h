#pragma once
namespace app {

// Adds the window's script commands (screenshot FILE, quality LEVEL) to the script runner, and
// has scripts in an open window send their input through SDL's event queue.
void RegisterWindowCommands();

}  // namespace app
