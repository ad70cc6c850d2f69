#pragma once
// Values the ad-mediation service hands to its callbacks and to the window host.
#include <string>

namespace platform::sdk {

enum class AdFormat { Banner, MRec, Interstitial, Rewarded, AppOpen };
// The format as the service names it in impressions ("Banner", "MREC", "Interstitial", ...).
const char* AdFormatName(AdFormat format);

// The nine screen anchors of banners and the MREC.
enum class AdPosition {
  TopLeft,
  TopCenter,
  TopRight,
  Centered,
  CenterLeft,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight
};
const char* AdPositionName(AdPosition position);

struct AdColor {
  float r = 0, g = 0, b = 0, a = 1;
};

// One ad, as the service describes it with every callback but the load failures.
struct AdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;
  std::string networkName;
  std::string networkPlacement;
  std::string placement;
  std::string creativeIdentifier;
  double revenue = 0;  // US dollars for this impression
};

struct AdErrorInfo {
  int code = 0;
  std::string message;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

struct SdkConfiguration {
  bool isSuccessfullyInitialized = true;
  std::string countryCode;
};

// What the window host draws. Sizes are in density-independent points.
struct BannerView {
  std::string unit;
  AdFormat format = AdFormat::Banner;  // Banner or MRec
  AdPosition position = AdPosition::BottomCenter;
  AdColor background;
  int width = 0;
  int height = 0;
  std::string networkName;
};

struct FullscreenView {
  std::string unit;
  AdFormat format = AdFormat::Interstitial;  // Interstitial, Rewarded or AppOpen
  std::string networkName;
  double secondsOpen = 0;
  // Rewarded videos: seconds until the video has been watched to the end (0 once it has).
  // Closing before that skips the reward.
  double secondsLeft = 0;
  bool rewardEarned = false;
};

}  // namespace platform::sdk
