/*
 * Picks the scene name in Awake and starts loading in Start, so the stored name must be written
 * before this object is created.
 */
#include "frontend/SceneLoader.h"

#include "common/PrefKeys.h"
#include "common/SceneRefs.h"
#include "frontend/LoadingBar.h"
#include "frontend/SceneTarget.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"

namespace game {

using namespace platform;

void SceneLoader::Awake() {
  sceneName = isStartScene ? mainMenuSceneName : PlayerPrefs::GetString(keys::kSceneName, "");
}

void SceneLoader::Start() { SceneLoad(); }

void SceneLoader::SceneLoad() {
  std::shared_ptr<AsyncOperation> load = Scenes::Manager().LoadSceneAsync(SceneOrMainMenu(*this, sceneName));
  // Without an operation there is no progress to follow, so no routine starts.
  if (!load) return;
  if (!loadingBar) ReportMissing(*this, "loadingBar");
  StartRoutine(FillBarThenSwitch(load, loadingBar, 0.9f));
}

}  // namespace game
