#pragma once
// Where the game's installed files are: found from the binary's own location (PREFIX/bin/game
// next to PREFIX/share/game), so an installed or relocated tree runs from any working folder.
// A build tree has no such folder; callers then fall back to the system's files.
#include <string>

namespace platform::InstallPaths {

// The running binary's full path, or empty when the system cannot tell.
std::string Executable();
// PREFIX/share/nightsitter next to the binary's PREFIX/bin, or empty when there is none.
std::string DataDir();
// DataDir()/relative when that file exists, else empty.
std::string FindData(const std::string& relative);

}  // namespace platform::InstallPaths
