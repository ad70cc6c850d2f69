/*
 * Shows the consent object or starts the delayed main-menu load, depending on the stored consent,
 * and checks the preferences every frame so that consent given later is noticed too.
 */
#include "frontend/Splash.h"

#include "common/PrefKeys.h"
#include "common/SceneRefs.h"
#include "frontend/SceneTarget.h"
#include "platform/core/Application.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"

namespace game {

using namespace platform;

void Splash::Start() {
  if (PlayerPrefs::GetInt(keys::kPrivacyPolicy) == 1) StartRoutine(LoadRoutine());
  else SetRequiredShown(*this, privacyPolicy, "privacyPolicy", true);
  Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
  Application::SetTargetFrameRate(60);
}

void Splash::Update() {
  if (PlayerPrefs::GetInt(keys::kPrivacydone) != 0 || PlayerPrefs::GetInt(keys::kPrivacyPolicy) != 1) return;
  StartRoutine(LoadRoutine());
  // Makes later frames return early; otherwise each one would start another LoadRoutine.
  PlayerPrefs::SetInt(keys::kPrivacydone, 1);
}

Routine Splash::LoadRoutine() {
  co_await WaitSeconds(10);
  co_await WaitSeconds(2);
  Scenes::Manager().LoadScene(kMainMenuScene);
}

}  // namespace game
