#include "frontend/LevelSelection.h"

#include "ads/Duskling_AdManager.h"
#include "ads/GuardedAdCalls.h"

namespace game {

platform::Ref<LevelSelection> LevelSelection::intance;

void LevelSelection::Awake() { intance = this; }

void LevelSelection::Applovin_Show_MREC_Ad() { guarded::Applovin_Show_MREC_Ad(); }
void LevelSelection::Applovin_Hide_MREC_Ad() { guarded::Applovin_Hide_MREC_Ad(); }
void LevelSelection::Applovin_Show_AppOpen_Ad() { guarded::Applovin_Show_AppOpen_Ad(); }
void LevelSelection::Applovin_Show_Rewarded_Ad(std::function<void()> callback) {
  guarded::Applovin_Show_Rewarded_Ad(std::move(callback));
}

void LevelSelection::Applovin_Show_Intertial_Ad() { StartRoutine(Applovin_Show_Intertial_Wait()); }

platform::Routine LevelSelection::Applovin_Show_Intertial_Wait() {
  return guarded::MenuInterstitialWait(AdWAitPanel, [] { Duskling_AdManager::Instance->Applovin_Show_Intertial_Ad(); });
}

}  // namespace game
