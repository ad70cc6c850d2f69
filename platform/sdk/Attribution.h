#pragma once
// The local install-attribution service: pre-initialise and initialise with the application key
// (16 lowercase hexadecimal characters), and ad-impression records. Keys are never written out
// in the clear.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::sdk {

class SdkSystem;

struct AttributionConfig {
  bool debugMode = false;
  bool logging = true;
  bool userInGdprArea = true;
  bool adPersonalizationAllowed = false;
  bool adUserDataAllowed = false;
  bool report2G = false;
  bool coppa = false;
  bool kidsApp = false;
  bool delayedDeepLink = false;
  double trackingAuthorizationWaitSeconds = 0;
  std::string socialNetworkAppId;
  std::function<void(const std::string&)> attributionCallback;
  std::function<void()> initCompletedCallback;
};

struct AttributionRemoteConfig {
  bool enabled = true;
  std::string mergeType = "default";
  std::vector<std::string> customIdProperties;
  std::vector<std::string> customEventProperties;
  std::vector<std::string> customUserIdProperties;
};

struct ImpressionRecord {
  std::string adNetwork;
  std::string mediationPlatform;
  std::optional<std::string> adNetworkAppId;
  std::optional<std::string> adNetworkPlacementId;
  int adType = 0;
  double ecpm = 0;
  std::string currency;
  bool rendered = false;
  std::optional<std::string> customProperties;
  std::optional<std::string> checkId;
};

class Attribution {
 public:
  explicit Attribution(SdkSystem& system);

  // Both throw std::invalid_argument for a key that is not 16 lowercase hexadecimal characters.
  void PreInit(std::string_view appKey);
  void Init(std::string_view appKey, const AttributionConfig& config, const AttributionRemoteConfig& remote);
  bool initialized() const { return initialized_; }

  void RecordAdImpression(const ImpressionRecord& record);
  const std::vector<ImpressionRecord>& impressions() const { return impressions_; }

 private:
  static void CheckKey(std::string_view appKey);

  SdkSystem& system_;
  bool initialized_ = false;
  bool placeholderWarned_ = false;
  std::vector<ImpressionRecord> impressions_;
};

}  // namespace platform::sdk
