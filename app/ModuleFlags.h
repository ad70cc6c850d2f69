#pragma once
// Flags owned by platform modules (the local SDK services); the command line only routes them.
#include <string>

namespace platform {
class Engine;
}

namespace app {

bool IsModuleFlag(const std::string& flag);
std::string ModuleFlagUsage();
// Hands a flag to its module; false with `error` set when the value is not accepted.
bool ApplyModuleFlag(platform::Engine& engine, const std::string& flag, const std::string& value, std::string& error);

}  // namespace app
