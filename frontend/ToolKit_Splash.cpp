/*
 * Counts online frame time towards waitTime and loads the next scene once the bar is nearly full.
 * Offline frames return before timer grows.
 */
#include "frontend/ToolKit_Splash.h"

#include <cmath>

#include "ads/Duskling_AdManager.h"
#include "common/PrefKeys.h"
#include "common/SceneRefs.h"
#include "frontend/SceneTarget.h"
#include "platform/core/Math.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace game {

using namespace platform;

void ToolKit_Splash::Start() {
  PlayerPrefs::SetInt(keys::kReturnlevelselection, 0);
  PlayerPrefs::SetInt(keys::kLevelselection, 0);
}

void ToolKit_Splash::Update() {
  if (!Online() || Isloading) return;
  timer += Time::deltaTime();
  // With a waitTime of 5 the load comes after about 4.9 online seconds.
  if (ShowProgress() < 0.98f) return;
  // Set before the load so that later frames do not request it again.
  Isloading = true;
  Scenes::Manager().LoadScene(SceneOrMainMenu(*this, splash_SceneName));
}

bool ToolKit_Splash::Online() {
  Duskling_AdManager* ads = Duskling_AdManager::Instance.Get();
  if (!ads) ReportMissing(*this, "Duskling_AdManager.Instance");
  return ads && ads->isInternetAvailable;
}

float ToolKit_Splash::ShowProgress() {
  float ratio = timer / waitTime;
  Image* bar = progressBar.Get();
  if (!bar) {
    ReportMissing(*this, "progressBar");
    // Clamps in place of the missing bar; 0 / 0 gives NaN, which counts as no progress.
    return std::isnan(ratio) ? 0.0f : Mathf::Clamp01(ratio);
  }
  bar->SetFillAmount(ratio);
  return bar->fillAmount();
}

}  // namespace game
