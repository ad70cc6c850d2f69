#include "app/ModuleFlags.h"

namespace app {

bool IsModuleFlag(const std::string& flag) { return false; }

std::string ModuleFlagUsage() { return ""; }

bool ApplyModuleFlag(platform::Engine&, const std::string& flag, const std::string&, std::string& error) {
  error = "unknown option " + flag;
  return false;
}

}  // namespace app
