#include "app/Version.h"

// Written by the build from the project version and git; only this file depends on it.
#include "BuildVersion.h"

namespace app {

std::string VersionText() { return "nightsitter " NIGHTSITTER_VERSION " (commit " NIGHTSITTER_COMMIT ")"; }

}  // namespace app
