/*
 * Forwards ad requests to VerrowAdManager through Operation, which catches exceptions and, for
 * gated requests, first checks whether ads were removed. The outcome of a rewarded video comes
 * back through the Reward_For methods, which log it, run the reward or open the "NoVideo" panel.
 * The scene change at the end is separate from the ads and runs as a timed routine.
 */
#include "ads/Duskling_AdManager.h"

#include "common/PrefKeys.h"

#include "ads/AdGuard.h"
#include "ads/Duskling_VerrowAdManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefabs.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"

namespace game {

platform::Ref<Duskling_AdManager> Duskling_AdManager::Instance;

namespace {
constexpr const char* kRewardLine = "I have Some Reward Due to Applovin RewardedIntertial AD";
constexpr const char* kSkippedLine = "Skipped an Applovin Rewarded AD";
}  // namespace

void Duskling_AdManager::Awake() {
  // Replaces any earlier value, so callers get the façade that woke last.
  Instance = this;
  platform::DontDestroyOnLoad(gameObject());
}

bool Duskling_AdManager::AdsRemoved() {
  // A stored int 1 passes the first test. A stored string "True" leaves the int read at its
  // default 0 and passes the second, which is case-sensitive.
  return platform::PlayerPrefs::GetInt(keys::kRemoveAds, 0) != 0 ||
         platform::PlayerPrefs::GetString(keys::kRemoveAds, "false") == "True";
}

void Duskling_AdManager::Operation(bool gated, const std::function<void()>& body) {
  AdGuard([&] {
    // Read again at each gated call, so a removal takes effect with the next show request.
    if (gated && AdsRemoved()) return;
    body();
  });
}

void Duskling_AdManager::Applovin_Show_MainMenu_Banner_Ad() {
  Operation(true, [this] { VerrowAdManager->Show_MainMenu_BannerAd(); });
}
void Duskling_AdManager::Applovin_Hide_MainMenu_Banner_Ad() {
  Operation(false, [this] { VerrowAdManager->Hide_MainMenu_BannerAd(); });
}
void Duskling_AdManager::Applovin_Show_GamePlay_Banner_Ad() {
  Operation(true, [this] { VerrowAdManager->Show_GamePlay_BannerAd(); });
}
void Duskling_AdManager::Applovin_Hide_GamePlay_Banner_Ad() {
  Operation(false, [this] { VerrowAdManager->Hide_GamePlay_BannerAd(); });
}
void Duskling_AdManager::Applovin_Show_Intertial_Ad() {
  Operation(true, [this] { VerrowAdManager->ShowIntertitialAd(); });
}
void Duskling_AdManager::Applovin_Show_Rewarded_Ad(std::function<void()> callback) {
  // Capturing by reference works because Operation runs the body before it returns, while the
  // parameter still exists.
  Operation(false, [&] { VerrowAdManager->ShowRewardedAd(std::move(callback)); });
}
void Duskling_AdManager::Applovin_Show_MREC_Ad() {
  Operation(true, [this] { VerrowAdManager->ShowMRECAd(); });
}
void Duskling_AdManager::Applovin_Hide_MREC_Ad() {
  Operation(false, [this] { VerrowAdManager->HideMRECAd(); });
}
void Duskling_AdManager::Applovin_Show_AppOpen_Ad() {
  Operation(true, [this] { VerrowAdManager->ShowAppOpenAd(); });
}

void Duskling_AdManager::Reward_For_Applovin_Rewarded_AD(std::function<void()> callback) {
  AdGuard([&] {
    platform::Debug::Log(kRewardLine);
    // The log line comes first, so it is written even when the reward throws. An empty callback
    // throws std::bad_function_call here, which the guard logs.
    callback();
  });
}
void Duskling_AdManager::Reward_For_Applovin_Rewarded_AD_Skipped() {
  AdGuard([] { platform::Debug::Log(kSkippedLine); });
}
void Duskling_AdManager::Reward_For_Applovin_Rewarded_AD_Failed() {
  AdGuard([this] { No_Video_Ad_Popup(); });
}
void Duskling_AdManager::Reward_For_Applovin_Rewarded_Intertial_AD() {
  AdGuard([] { platform::Debug::Log(kRewardLine); });
}
void Duskling_AdManager::Reward_For_Applovin_Rewarded_Intertial_AD_Skipped() {
  AdGuard([] { platform::Debug::Log(kSkippedLine); });
}
void Duskling_AdManager::Reward_For_Applovin_Rewarded_Intertial_AD_Failed() {
  AdGuard([this] { No_Video_Ad_Popup(); });
}

void Duskling_AdManager::No_Video_Ad_Popup() { platform::Instantiate(platform::Resources::Load("NoVideo")); }

// Returns at once. The wait belongs to this component, which outlives scene loads, so a scene
// change meanwhile does not end it.
void Duskling_AdManager::LoadNextScene(bool addWait) { StartRoutine(LoadSceneAfter(addWait ? 7.0 : 2.0)); }

platform::Routine Duskling_AdManager::LoadSceneAfter(double seconds) {
  co_await platform::WaitSeconds(seconds);
  platform::Scenes::Manager().LoadScene(1);
}

}  // namespace game
