#pragma once
// Services of the machine the game runs on: folders, quitting, opening an address, network
// reachability, memory, quality presets, frame rate and screen settings.
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

struct AppPaths {
  std::string persistentData;  // settings and saves
  std::string cache;           // temporary files (the share picture)
  std::string state;           // the log and the SDK journal
  // XDG base directories, or everything under `dataDir` when it is given.
  static AppPaths Resolve(const std::string& dataDir);
  void Create() const;
};

class AppServices {
 public:
  AppPaths paths;
  bool headless = true;

  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Only http and https addresses are opened, by starting the desktop's opener without a shell;
  // anything else is refused and logged. Headless runs only log the address.
  bool OpenURL(const std::string& url);
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }

  // The machine's own reachability unless overridden (--online / --offline, scripts).
  NetworkReachability internetReachability() const;
  void OverrideReachability(std::optional<bool> online) { onlineOverride_ = online; }

  int systemMemorySize() const;  // MB
  void OverrideMemorySize(std::optional<int> megabytes) { memoryOverride_ = megabytes; }

  // Four presets 0..3; names for the settings screens.
  static const std::vector<std::string>& qualityNames();
  int qualityLevel() const { return qualityLevel_; }
  void SetQualityLevel(int level, bool applyExpensiveChanges = true);
  int qualityChanges() const { return qualityChanges_; }

  int targetFrameRate = -1;  // -1: the platform's default
  int vSyncCount = 1;
  int sleepTimeout = -2;     // -2: system setting, -1: never sleep
  int refreshRate = 60;      // of the current resolution
  int screenWidth = 1280;
  int screenHeight = 720;

 private:
  bool quitRequested_ = false;
  std::vector<std::string> openedUrls_;
  std::optional<bool> onlineOverride_;
  std::optional<int> memoryOverride_;
  int qualityLevel_ = 1;
  int qualityChanges_ = 0;
};

namespace SleepTimeout {
constexpr int NeverSleep = -1;
constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

// Shortcuts to the running engine's services.
namespace Application {
std::string persistentDataPath();
std::string temporaryCachePath();
std::string stateDataPath();
void Quit();
bool OpenURL(const std::string& url);
NetworkReachability internetReachability();
int targetFrameRate();
void SetTargetFrameRate(int fps);
}  // namespace Application

namespace SystemInfo {
int systemMemorySize();
}

namespace QualitySettings {
int GetQualityLevel();
void SetQualityLevel(int level, bool applyExpensiveChanges = true);
int vSyncCount();
void SetVSyncCount(int count);
// The preset a device with `megabytes` of memory runs well: > 3500 -> 3, > 2500 -> 2, > 1500 -> 1,
// otherwise 0.
int LevelForMemory(int megabytes);
}  // namespace QualitySettings

namespace Screen {
int width();
int height();
void SetSleepTimeout(int timeout);
int sleepTimeout();
int refreshRate();
}  // namespace Screen

}  // namespace platform
