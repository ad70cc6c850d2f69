// The preference store's load: any bytes in place of the database open as a store (kept, moved
// aside as damaged, or played from memory) that reads and writes without fault.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/core/Prefs.h"

namespace {

// Never destroyed: the exit handler that removes it runs after static destructors.
const std::filesystem::path& Folder() {
  static const std::filesystem::path* folder = new std::filesystem::path([] {
    // Memory-backed when it can be: every run syncs the database several times.
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::filesystem::path dir = base / ("nightsitter-fuzz-prefs-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(Folder(), ec);
    });
    platform::CurrentLog().SetConsole(false);
    return dir;
  }());
  return *folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path& folder = Folder();
  for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove(entry.path());
  const std::string path = (folder / "prefs.sqlite3").string();
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
  {
    platform::PrefStore prefs;
    prefs.Open(path);
    prefs.GetInt("SelectedLevel");
    prefs.GetFloat("Volume");
    prefs.GetString("SceneName");
    prefs.SetInt("SelectedLevel", 2);
    if (prefs.GetInt("SelectedLevel") != 2) std::abort();
  }
  platform::CurrentLog().ClearCapture();
  return 0;
}
