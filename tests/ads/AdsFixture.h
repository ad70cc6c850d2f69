#pragma once
// A start scene with the ad services on the predictable SDK model (loads take half a second and
// fill, no display failures, watched videos reward, full-screen ads stay open until closed),
// and a stand-in "NoVideo" prefab.
#include <functional>
#include <string>
#include <vector>

#include "ads/AdServices.h"
#include "ads/Duskling_AdManager.h"
#include "ads/Duskling_Ids.h"
#include "ads/Duskling_VerrowAdManager.h"
#include "analytics/Duskling_Analytics.h"
#include "platform/core/Prefabs.h"
#include "platform/core/Prefs.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/SdkSystem.h"
#include "support/EngineFixture.h"

namespace ads_test {

// The two stored forms of removed ads under "RemoveAds": the purchase buttons' int 1 and the
// menu's other handler's string "True".
inline const std::pair<const char*, std::function<void()>> kRemovedAdsForms[] = {
    {"int 1", [] { platform::PlayerPrefs::SetInt("RemoveAds", 1); }},
    {"string True", [] { platform::PlayerPrefs::SetString("RemoveAds", "True"); }}};

class AdsTest : public testing_support::EngineTest {
 protected:
  AdsTest() : sdk(engine->System<platform::sdk::SdkSystem>()), mediation(sdk.ads()) {
    platform::sdk::SdkOptions& o = sdk.options();
    o.latencyMin = o.latencyMax = 0.5;
    o.fill = 1;
    o.displayFailure = 0;
    o.reward = platform::sdk::RewardMode::Always;
    o.closeAfter = platform::sdk::SdkOptions::kNever;
    platform::Prefabs::Register(
        "NoVideo", [](platform::Scene& scene) -> platform::GameObject& { return scene.CreateObject("NoVideo"); });
  }
  ~AdsTest() override { platform::Prefabs::Clear(); }

  // Builds the start scene with the services (plus `more`), without starting them.
  void LoadStart(std::function<void(platform::Scene&)> more = {}) {
    LoadScene("Start", [this, more](platform::Scene& scene) {
      services = game::BuildAdServices(scene);
      if (more) more(scene);
    });
  }
  // Runs the start-up routine until every unit has loaded.
  void StartAds() {
    services.integration->Init();
    engine->RunSeconds(6);
    ASSERT_TRUE(mediation.IsInterstitialReady(ids().Applovin_Intertial_adUnitId));
  }

  game::Duskling_AdManager& facade() { return *services.manager; }
  game::Duskling_Ids& ids() { return *services.ids; }
  std::vector<std::string> VisibleUnits() const {
    std::vector<std::string> units;
    for (const auto& view : mediation.VisibleBanners()) units.push_back(view.unit);
    return units;
  }
  bool FullscreenOpen(platform::sdk::AdFormat format) const {
    auto open = mediation.CurrentFullscreen();
    return open && open->format == format;
  }
  // The texts appear in the log in this order (other lines may come between).
  bool InOrder(const std::vector<std::string>& texts) const {
    size_t next = 0;
    for (const auto& line : platform::CurrentLog().lines())
      if (next < texts.size() && line.text == texts[next]) ++next;
    return next == texts.size();
  }
  int LogCount(const std::string& text) const {
    int count = 0;
    for (const auto& line : platform::CurrentLog().lines()) count += line.text == text;
    return count;
  }

  platform::sdk::SdkSystem& sdk;
  platform::sdk::AdMediation& mediation;
  game::AdServices services;
};

}  // namespace ads_test
