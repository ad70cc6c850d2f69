#pragma once
namespace app {

// Adds the window's script commands (screenshot FILE) to the script runner.
void RegisterWindowCommands();

}  // namespace app
