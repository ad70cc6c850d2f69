/*
 * Start reads the consent flag once, shows one of the two objects and runs the bar only if consent
 * was already stored.
 */
#include "frontend/Splash_.h"

#include "common/PrefKeys.h"
#include "common/SceneRefs.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace game {

using namespace platform;

void Splash_::Start() {
  bool consented = PlayerPrefs::GetInt(keys::kConcent) != 0;
  SetShown(privacyPolicy, !consented);
  SetShown(splashScreen, consented);
  if (consented) StartRoutine(BarRoutine(splash_Wait_Timer));
}

Routine Splash_::BarRoutine(float duration) {
  if (!progressBar) {
    ReportMissing(*this, "progressBar");
    co_return;
  }
  // Written as a negated comparison so that NaN, which fails every ordering test, is caught along
  // with negative values.
  if (!(duration >= 0.0f)) {
    Debug::LogWarning("splash_Wait_Timer of " + name() + " is below 0; the bar fills at once");
    duration = 0.0f;
  }
  while (progressBar->fillAmount() <= 0.99f) {
    float timer = 0.0f;
    // With a duration of 3 the pass ends once timer exceeds 3, so the last ratio is above 1 and
    // the bar clamps it to full.
    while (timer <= duration) {
      timer += Time::deltaTime();
      progressBar->SetFillAmount(timer / duration);
      co_await EndOfFrame();
    }
    if (progressBar->fillAmount() >= 0.98f)
      Scenes::Manager().LoadScene(PlayerPrefs::GetInt(keys::kMainMenuTot) == 1 ? 1 : 2);
  }
}

}  // namespace game
