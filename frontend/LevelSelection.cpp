/*
 * Opens, checks and loads levels by way of the lock overlays on their buttons. Start reads the
 * stored progress and hides overlays through Open; selectLevel later asks IsLocked and, for an
 * open level, stores the index and starts LoadRoutine. Both sides find the overlay through LockOf,
 * so a change to the button layout has to be made only there.
 */
#include "frontend/LevelSelection.h"

#include <string>

#include "ads/Duskling_AdManager.h"
#include "ads/GuardedAdCalls.h"
#include "common/PrefKeys.h"
#include "common/SceneRefs.h"
#include "frontend/SceneTarget.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"

namespace game {

using namespace platform;

Ref<LevelSelection> LevelSelection::intance;

void LevelSelection::Awake() { intance = this; }

void LevelSelection::Start() {
  ShowMrec(false);
  if (PlayerPrefs::GetInt(keys::kUnlockEverything) != 0) {
    // Only the overlays change here; the stored number stays as it is, so clearing the switch
    // brings the earned progress back on the next visit.
    for (int i = 0; i < int(Levels.size()); ++i) Open(i);
    return;
  }
  initLevelSelection();
}

void LevelSelection::initLevelSelection() {
  totalLevelsUnlocked = PlayerPrefs::GetInt(keys::kTotalLevelsUnlocked, 0);
  // The stored number is the highest open index, not a count: 0 opens the first level, 2 opens
  // levels 0, 1 and 2. The second test stops a number larger than the list. Nothing is locked
  // again here.
  for (int i = 0; i <= totalLevelsUnlocked && i < int(Levels.size()); ++i) Open(i);
}

GameObject* LevelSelection::LockOf(int index) const {
  GameObject* button = Levels[size_t(index)].Get();
  if (!button || button->transform().childCount() == 0) {
    Debug::LogWarning("level " + std::to_string(index) + " of " + name() + " has no button with a lock overlay");
    return nullptr;
  }
  return &button->transform().GetChild(0)->gameObject();
}

void LevelSelection::Open(int index) {
  if (GameObject* lock = LockOf(index)) lock->SetActive(false);
}

bool LevelSelection::IsLocked(int index) const {
  GameObject* lock = LockOf(index);
  return !lock || lock->activeSelf();
}

void LevelSelection::selectLevel(int temp) {
  if (temp < 0 || temp >= int(Levels.size())) {
    Debug::LogWarning(name() + " has no level " + std::to_string(temp));
    return;
  }
  if (IsLocked(temp)) return;
  // Stored before the routine starts, so the choice is on record well ahead of the scene load.
  PlayerPrefs::SetInt(keys::kSelectedLevel, temp);
  StartRoutine(LoadRoutine());
  ShowMrec(true);
}

Routine LevelSelection::LoadRoutine() {
  SetRequiredShown(*this, loadingPanel, "loadingPanel", true);
  co_await WaitSeconds(8);
  // Taken down before the load, with a short pause after it, so the ad is told to hide while this
  // screen is still up.
  ShowMrec(false);
  co_await WaitSeconds(0.3);
  Scenes::Manager().LoadScene(kGameplayScene);
}

void LevelSelection::ShowMrec(bool shown) {
  Duskling_AdManager* ads = Duskling_AdManager::Instance.Get();
  if (!ads) ReportMissing(*this, "Duskling_AdManager.Instance");
  else if (shown) ads->Applovin_Show_MREC_Ad();
  else ads->Applovin_Hide_MREC_Ad();
}

void LevelSelection::BackBtn() { Scenes::Manager().LoadSceneAsync(kMainMenuScene); }

void LevelSelection::UnlockAllLevels() {
  // Size minus one, since the number is an index: five levels store 4. An empty list stores -1,
  // and the loop then opens nothing.
  PlayerPrefs::SetInt(keys::kTotalLevelsUnlocked, int(Levels.size()) - 1);
  initLevelSelection();
}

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
