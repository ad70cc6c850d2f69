#include "gamecontrol/GameControll.h"

#include <exception>

#include "ads/Duskling_AdManager.h"
#include "ads/GuardedAdCalls.h"
#include "platform/core/Log.h"

namespace game {

platform::Ref<GameControll> GameControll::instance;

void GameControll::Awake() { instance = this; }

void GameControll::Applovin_Show_MainMenu_Banner_Ad() { guarded::Applovin_Show_MainMenu_Banner_Ad(); }
void GameControll::Applovin_Hide_MainMenu_Banner_Ad() { guarded::Applovin_Hide_MainMenu_Banner_Ad(); }
void GameControll::Applovin_Show_GamePlay_Banner_Ad() { guarded::Applovin_Show_GamePlay_Banner_Ad(); }
void GameControll::Applovin_Hide_GamePlay_Banner_Ad() { guarded::Applovin_Hide_GamePlay_Banner_Ad(); }
void GameControll::Applovin_Show_MREC_Ad() { guarded::Applovin_Show_MREC_Ad(); }
void GameControll::Applovin_Hide_MREC_Ad() { guarded::Applovin_Hide_MREC_Ad(); }
void GameControll::Applovin_Show_AppOpen_Ad() { guarded::Applovin_Show_AppOpen_Ad(); }
void GameControll::Applovin_Show_Rewarded_Ad(std::function<void()> callback) {
  guarded::Applovin_Show_Rewarded_Ad(std::move(callback));
}

void GameControll::Applovin_Show_Intertial_Ad() { StartRoutine(Applovin_Show_Intertial_Wait()); }

void GameControll::IngameAd() {
  // A counter past 3 is left alone: only exactly the third task shows the pop-up.
  if (taskCounter != 3 || GameCompleted) return;
  AdPopup->SetActive(true);
  if (adTest) StartRoutine(Applovin_Show_Intertial_Wait());
  taskCounter = 0;
}

void GameControll::intAd() {
  if (!adTest) return;
  Duskling_AdManager::Instance->Applovin_Show_Intertial_Ad();
  Duskling_AdManager::Instance->Applovin_Show_MREC_Ad();
}

void GameControll::HideNativeMrec() { StartRoutine(hideMrec()); }

platform::Routine GameControll::Applovin_Show_Intertial_Wait() {
  co_await platform::WaitSeconds(0.5);
  AdWAitPanel->SetActive(true);
  co_await platform::WaitSeconds(1);
  if (adTest) {
    try {
      Duskling_AdManager::Instance->Applovin_Show_Intertial_Ad();
    } catch (const std::exception& e) {
      platform::Debug::LogError(e.what());
    }
  }
  AdWAitPanel->SetActive(false);
}

platform::Routine GameControll::hideMrec() {
  co_await platform::WaitSeconds(1);
  if (adTest) Duskling_AdManager::Instance->Applovin_Hide_MREC_Ad();
}

}  // namespace game
