#pragma once
// The seeded model behind the local SDK services and the command-line flags that set it.
// The defaults give a working experience: ads load within a second or two and mostly fill,
// a rewarded video watched to the end usually earns its reward.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace platform::sdk {

enum class RewardMode { Always, Never, Random };

// Availability answers of the analytics dependency check.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};
const char* DependencyStatusName(DependencyStatus status);
std::optional<DependencyStatus> ParseDependencyStatus(std::string_view name);

// Revenue of one paid impression, in US dollars.
struct AdRevenue {
  double banner = 0.0004;
  double mrec = 0.0012;
  double interstitial = 0.0125;
  double rewarded = 0.02;
  double appOpen = 0.008;
};

struct SdkOptions {
  static constexpr double kNever = std::numeric_limits<double>::infinity();

  double fill = 0.9;             // chance that a load finds an ad
  double displayFailure = 0.02;  // chance that a ready full-screen ad fails to show
  double latencyMin = 0.4;       // seconds a load takes, drawn uniformly
  double latencyMax = 1.6;
  std::optional<uint64_t> seed;  // unset: fixed in headless runs, random in a window
  RewardMode reward = RewardMode::Random;
  double rewardChance = 0.9;  // for RewardMode::Random
  AdRevenue revenue;
  double rewardedSeconds = 15;  // the video's countdown
  double bannerRefreshSeconds = 30;
  double headlessCloseSeconds = 3;  // how long a headless interstitial or app-open ad stays up
  // Seconds after which a full-screen ad closes itself. Unset: headless runs close it when it
  // is done (a rewarded video at the end of its countdown), a window waits for the player.
  // kNever: only CloseFullscreen() closes it.
  std::optional<double> closeAfter;
  DependencyStatus analyticsStatus = DependencyStatus::Available;
  std::string pushFile;  // push messages delivered once a handler listens

  static bool IsFlag(std::string_view flag);
  // One line per flag for the usage text.
  static std::string Usage();
  // Sets the option of one flag; false with `error` set when the value is not accepted.
  bool ApplyFlag(std::string_view flag, std::string_view value, std::string& error);
};

}  // namespace platform::sdk
