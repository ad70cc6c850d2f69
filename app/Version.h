#pragma once
// The game's version and the commit it was built from, for --version and the log.
#include <string>

namespace app {

// "nightsitter 0.9.0 (commit 1a2b3c4d5e6f)"
std::string VersionText();

}  // namespace app
