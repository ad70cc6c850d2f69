/*
 * Locates installed data relative to the running binary, each function building on the one before
 * and passing an empty string on when a step fails.
 */
#include "platform/core/InstallPaths.h"

#include <filesystem>
#include <system_error>

namespace platform::InstallPaths {

namespace fs = std::filesystem;

std::string Executable() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : self.string();
}

std::string DataDir() {
  std::string exe = Executable();
  if (exe.empty()) return {};
  // Two parents up drops the file name and its folder: /opt/x/bin/game gives /opt/x.
  fs::path dir = fs::path(exe).parent_path().parent_path() / "share" / "nightsitter";
  std::error_code ec;
  return fs::is_directory(dir, ec) ? dir.lexically_normal().string() : std::string();
}

std::string FindData(const std::string& relative) {
  std::string dir = DataDir();
  if (dir.empty()) return {};
  fs::path file = fs::path(dir) / relative;
  std::error_code ec;
  return fs::exists(file, ec) ? file.string() : std::string();
}

}  // namespace platform::InstallPaths
