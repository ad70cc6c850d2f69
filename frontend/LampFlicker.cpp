/*
 * Runs an endless routine from OnEnable that puts short dark gaps between long steady burns. Burn
 * switches the light and the shade's glow together, so the two cannot disagree, and OnDisable uses
 * it to darken the shade as well.
 */
#include "frontend/LampFlicker.h"

#include "common/PrefKeys.h"
#include "platform/core/Prefs.h"

namespace game {

using namespace platform;

void LampFlicker::OnEnable() {
  Burn(true);
  StartRoutine(Flicker());
}

void LampFlicker::OnDisable() { Burn(false); }

Routine LampFlicker::Flicker() {
  for (;;) {
    co_await WaitSeconds(Between(2.0f, 5.0f));
    // One or two stutters with even odds. The longest burst lasts 2 * (0.16 + 0.35) = 1.02 s, and
    // at least 2 s of steady light follow.
    int stutters = Between(0, 1) < 0.5f ? 1 : 2;
    // Asked before each stutter, so the switch acts while the menu is up.
    for (int i = 0; i < stutters && !Reduced(); ++i) {
      Burn(false);
      co_await WaitSeconds(Between(0.08f, 0.16f));
      Burn(true);
      co_await WaitSeconds(Between(0.2f, 0.35f));
    }
  }
}

void LampFlicker::Burn(bool on) {
  if (Light* light = bulb.Get()) light->SetEnabled(on);
  if (MeshRenderer* glass = shade.Get()) glass->material.emissionStrength = on ? shadeGlow : 0.05f;
}

bool LampFlicker::Reduced() { return PlayerPrefs::GetInt(game::keys::kReducedFlashing) != 0; }

float LampFlicker::Between(float low, float high) {
  return std::uniform_real_distribution<float>(low, high)(random_);
}

}  // namespace game
