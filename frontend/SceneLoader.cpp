/*
 * Picks the scene name in Awake and loads it from Start, moving the bar with the load's progress
 * until the load is done or could not be started.
 */
#include "frontend/SceneLoader.h"

#include "frontend/SceneTarget.h"
#include "gamecontrol/PrefKeys.h"
#include "gamecontrol/SceneRefs.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"

namespace game {

using namespace platform;

void SceneLoader::Awake() {
  sceneName = isStartScene ? mainMenuSceneName : PlayerPrefs::GetString(keys::kSceneName, "");
}

void SceneLoader::Start() { StartRoutine(SceneLoad()); }

Routine SceneLoader::SceneLoad() {
  std::shared_ptr<AsyncOperation> load = Scenes::Manager().LoadSceneAsync(SceneOrMainMenu(*this, sceneName));
  if (!load) co_return;
  if (!loadingBar) ReportMissing(*this, "loadingBar");
  while (!load->isDone()) {
    // Scales 0.9 to a full bar, so progress of 0.45 shows as half.
    if (Image* bar = loadingBar.Get()) bar->SetFillAmount(load->progress() / 0.9f);
    co_await NextFrame();
  }
}

}  // namespace game
