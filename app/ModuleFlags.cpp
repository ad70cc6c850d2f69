/*
 * Forwards flag queries to the SDK options and flag values to the engine's SdkSystem, so callers
 * can handle module flags without including any SDK header.
 */
#include "app/ModuleFlags.h"

#include "platform/core/Engine.h"
#include "platform/sdk/SdkOptions.h"
#include "platform/sdk/SdkSystem.h"

namespace app {

bool IsModuleFlag(const std::string& flag) { return platform::sdk::SdkOptions::IsFlag(flag); }

std::string ModuleFlagUsage() { return platform::sdk::SdkOptions::Usage(); }

bool ApplyModuleFlag(platform::Engine& engine, const std::string& flag, const std::string& value, std::string& error) {
  return engine.System<platform::sdk::SdkSystem>().ApplyFlag(flag, value, error);
}

}  // namespace app
