/*
 * Answers questions about the machine and carries out a few requests to it: where files go,
 * whether a network is up, how much memory there is, opening a web address. AppServices holds the
 * settings and the overrides, which win over what the system reports. Except for LevelForMemory,
 * the free functions at the end fetch the current engine's AppServices on each call and read, set
 * or forward to it, so they need a running engine. Frame rate, vsync and sleep settings are only
 * recorded here.
 */
#include "platform/core/Application.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

extern char** environ;

namespace platform {

namespace {
// An empty variable counts as unset. With HOME=/home/user and no XDG_CACHE_HOME, ".cache" gives
// /home/user/.cache; without HOME it is /tmp/.cache.
std::string XdgDir(const char* variable, const char* fallbackBelowHome) {
  const char* value = std::getenv(variable);
  if (value && *value) return value;
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : "/tmp") + "/" + fallbackBelowHome;
}

bool IsSafeHttpUrl(const std::string& url) {
  auto startsWith = [&](const char* prefix) { return url.rfind(prefix, 0) == 0; };
  if (!startsWith("http://") && !startsWith("https://")) return false;
  // No spaces or control characters: an address, not something an opener might misread.
  return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}
}  // namespace

AppPaths AppPaths::Resolve(const std::string& dataDir) {
  // The order follows the fields of AppPaths: persistentData, cache, state.
  if (!dataDir.empty()) return {dataDir + "/data", dataDir + "/cache", dataDir + "/state"};
  return {XdgDir("XDG_DATA_HOME", ".local/share") + "/nightsitter", XdgDir("XDG_CACHE_HOME", ".cache") + "/nightsitter",
          XdgDir("XDG_STATE_HOME", ".local/state") + "/nightsitter"};
}

void AppPaths::Create() const {
  std::error_code ec;
  // The error_code overload reports failure without throwing, so one directory that cannot be made
  // does not stop the others.
  for (const std::string& dir : {persistentData, cache, state}) std::filesystem::create_directories(dir, ec);
}

bool AppServices::OpenURL(const std::string& url) {
  if (!IsSafeHttpUrl(url)) {
    Debug::LogWarning("refused to open the address \"" + url + "\": only http and https addresses are opened");
    return false;
  }
  // Recorded before the headless check and the launch, so openedUrls() also lists addresses whose
  // opener never ran.
  openedUrls_.push_back(url);
  Debug::Log("opening " + url);
  if (headless) return true;
  // The opener is started directly, never through a shell, so the address stays one argument.
  pid_t pid = 0;
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  // Success means the opener process was started, not that it managed to show the address.
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
    Debug::LogWarning("cannot start xdg-open to open " + url);
    return false;
  }
  // Reap it in the background; the opener returns quickly.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

NetworkReachability AppServices::internetReachability() const {
  if (onlineOverride_) return *onlineOverride_ ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
  // Reachable when a non-loopback interface is up with an address; no server is contacted.
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
  bool reachable = false;
  for (ifaddrs* a = list; a; a = a->ifa_next) {
    // An interface can be listed without an address, so the pointer is tested before sa_family is
    // read.
    if (!a->ifa_addr || !(a->ifa_flags & IFF_UP) || (a->ifa_flags & IFF_LOOPBACK)) continue;
    if (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6) reachable = true;
  }
  freeifaddrs(list);
  return reachable ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

int AppServices::systemMemorySize() const {
  if (memoryOverride_) return *memoryOverride_;
  long pages = sysconf(_SC_PHYS_PAGES);
  long pageSize = sysconf(_SC_PAGE_SIZE);
  // Multiplying as doubles avoids overflow where long has 32 bits: 2097152 pages of 4096 bytes
  // give 8192. A failed query gives 0, for which LevelForMemory picks preset 0.
  return pages > 0 && pageSize > 0 ? int((double(pages) * double(pageSize)) / (1024.0 * 1024.0)) : 0;
}

const std::vector<std::string>& AppServices::qualityNames() {
  static const std::vector<std::string> names{"Low", "Medium", "High", "Ultra"};
  return names;
}

void AppServices::SetQualityLevel(int level, bool applyExpensiveChanges) {
  // Out-of-range levels are clamped, so 7 becomes 3; the counter goes up even when the level stays
  // the same.
  qualityLevel_ = std::clamp(level, 0, int(qualityNames().size()) - 1);
  ++qualityChanges_;
}

namespace {
AppServices& App() { return Engine::Current().app(); }
}  // namespace

namespace Application {
std::string persistentDataPath() { return App().paths.persistentData; }
std::string temporaryCachePath() { return App().paths.cache; }
std::string stateDataPath() { return App().paths.state; }
void Quit() { App().Quit(); }
bool OpenURL(const std::string& url) { return App().OpenURL(url); }
NetworkReachability internetReachability() { return App().internetReachability(); }
int targetFrameRate() { return App().targetFrameRate; }
void SetTargetFrameRate(int fps) { App().targetFrameRate = fps; }
}  // namespace Application

namespace SystemInfo {
int systemMemorySize() { return App().systemMemorySize(); }
}  // namespace SystemInfo

namespace QualitySettings {
int GetQualityLevel() { return App().qualityLevel(); }
void SetQualityLevel(int level, bool applyExpensiveChanges) { App().SetQualityLevel(level, applyExpensiveChanges); }
int vSyncCount() { return App().vSyncCount; }
void SetVSyncCount(int count) { App().vSyncCount = count; }
int LevelForMemory(int megabytes) {
  // Tested from the top with strict limits: 3500 gives 2, 3501 gives 3.
  if (megabytes > 3500) return 3;
  if (megabytes > 2500) return 2;
  if (megabytes > 1500) return 1;
  return 0;
}
}  // namespace QualitySettings

namespace Screen {
int width() { return App().screenWidth; }
int height() { return App().screenHeight; }
void SetSleepTimeout(int timeout) { App().sleepTimeout = timeout; }
int sleepTimeout() { return App().sleepTimeout; }
int refreshRate() { return App().refreshRate; }
}  // namespace Screen

}  // namespace platform
