/*
 * Checks the application key, then journals initialisation and ad impressions through SdkSystem.
 * PreInit and Init share CheckKey, which throws before anything is recorded, so a refused key
 * leaves no entry and no changed state. Init alone sets initialized_, and each impression entry
 * carries that flag, so a reader can tell which ones came too early. Impressions are also kept in
 * memory, in the order they were recorded.
 */
#include "platform/sdk/Attribution.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/sdk/Json.h"
#include "platform/sdk/SdkSystem.h"

namespace platform::sdk {

namespace {

// An absent value becomes JSON null, so the field still appears in the entry and differs from an
// empty string.
Json Optional(const std::optional<std::string>& value) { return value ? Json(*value) : Json(); }

}  // namespace

Attribution::Attribution(SdkSystem& system) : system_(system) {}

// Uppercase digits are refused too: "0123456789abcdef" passes and "0123456789ABCDEF" throws. The
// length test is what catches an empty key, since all_of is true for an empty range.
void Attribution::CheckKey(std::string_view appKey) {
  bool hex = std::all_of(appKey.begin(), appKey.end(),
                         [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
  if (appKey.size() != 16 || !hex)
    throw std::invalid_argument("the attribution application key must be 16 lowercase hexadecimal characters");
}

// Does not set initialized_; impressions recorded between PreInit and Init are still marked as not
// initialised.
void Attribution::PreInit(std::string_view appKey) {
  CheckKey(appKey);
  system_.Record("attribution", "pre_initialize", Json::Object{{"app_key", MaskSecret(appKey)}});
}

void Attribution::Init(std::string_view appKey, const AttributionConfig& config,
                       const AttributionRemoteConfig& remote) {
  CheckKey(appKey);
  if (appKey == std::string(16, '0') && !placeholderWarned_) {
    placeholderWarned_ = true;
    Debug::LogWarning("attribution runs with the placeholder application key; set the build's key for real reports");
  }
  initialized_ = true;
  system_.Record("attribution", "initialize",
                 Json::Object{{"app_key", MaskSecret(appKey)},
                              {"debug_mode", config.debugMode},
                              {"logging", config.logging},
                              {"gdpr_user", config.userInGdprArea},
                              {"ad_personalization", config.adPersonalizationAllowed},
                              {"ad_user_data", config.adUserDataAllowed},
                              {"report_2g", config.report2G},
                              {"coppa", config.coppa},
                              {"kids_app", config.kidsApp},
                              {"delayed_deep_link", config.delayedDeepLink},
                              {"tracking_wait", config.trackingAuthorizationWaitSeconds},
                              {"remote_config", remote.enabled},
                              {"merge_type", remote.mergeType}});
  // Posted rather than called here, so Init returns before the callback runs. An empty
  // std::function is skipped because calling one throws. Each further Init posts its callback
  // again.
  if (config.initCompletedCallback) system_.Post(config.initCompletedCallback, system_.Latency());
}

void Attribution::RecordAdImpression(const ImpressionRecord& record) {
  impressions_.push_back(record);
  system_.Record("attribution", "impression",
                 Json::Object{{"ad_network", record.adNetwork},
                              {"mediation_platform", record.mediationPlatform},
                              {"ad_network_app_id", Optional(record.adNetworkAppId)},
                              {"ad_network_placement_id", Optional(record.adNetworkPlacementId)},
                              {"ad_type", record.adType},
                              {"ecpm", record.ecpm},
                              {"currency", record.currency},
                              {"rendered", record.rendered},
                              {"custom_properties", Optional(record.customProperties)},
                              {"check_id", Optional(record.checkId)},
                              {"initialized", initialized_}});
}

}  // namespace platform::sdk
