#pragma once
// An engine with its SDK services on a predictable model: every load takes half a second and
// fills, nothing fails to display, rewarded videos reward, and full-screen ads stay open until
// a test closes them.
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/AdMediation.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/SdkSystem.h"
#include "support/EngineFixture.h"

namespace sdk_test {

class SdkTest : public testing_support::EngineTest {
 protected:
  SdkTest() : sdk(engine->System<platform::sdk::SdkSystem>()), ads(sdk.ads()), analytics(sdk.analytics()) {
    platform::sdk::SdkOptions& o = sdk.options();
    o.latencyMin = o.latencyMax = 0.5;
    o.fill = 1;
    o.displayFailure = 0;
    o.reward = platform::sdk::RewardMode::Always;
    o.closeAfter = platform::sdk::SdkOptions::kNever;
  }

  void InitializeAds() {
    ads.InitializeSdk();
    engine->RunSeconds(1);
    ASSERT_TRUE(ads.IsInitialized());
  }

  // Records "<event> <unit>" for each callback of a full-screen format.
  void Watch(platform::sdk::FullscreenCallbacks& events, const std::string& format) {
    using platform::sdk::AdErrorInfo;
    using platform::sdk::AdInfo;
    auto note = [this, format](const char* what) {
      return [this, format, what](const std::string& unit, const AdInfo&) {
        calls.push_back(format + " " + what + " " + unit);
      };
    };
    connections.push_back(events.OnAdLoadedEvent.Add(note("loaded")));
    connections.push_back(events.OnAdDisplayedEvent.Add(note("displayed")));
    connections.push_back(events.OnAdHiddenEvent.Add(note("hidden")));
    connections.push_back(events.OnAdClickedEvent.Add(note("clicked")));
    connections.push_back(events.OnAdRevenuePaidEvent.Add(note("revenue")));
    connections.push_back(events.OnAdLoadFailedEvent.Add([this, format](const std::string& unit, const AdErrorInfo& e) {
      calls.push_back(format + " load failed " + unit + " " + std::to_string(e.code));
    }));
    connections.push_back(
        events.OnAdDisplayFailedEvent.Add([this, format](const std::string& unit, const AdErrorInfo&, const AdInfo&) {
          calls.push_back(format + " display failed " + unit);
        }));
  }

  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

  platform::sdk::SdkSystem& sdk;
  platform::sdk::AdMediation& ads;
  platform::sdk::Analytics& analytics;
  std::vector<std::string> calls;
  std::vector<platform::sdk::Connection> connections;
};

}  // namespace sdk_test
