/*
 * Starts a load on each enabling and hands the operation to a routine that drives the bar and the
 * switch.
 */
#include "frontend/loading.h"

#include "frontend/LoadingBar.h"
#include "frontend/SceneTarget.h"
#include "platform/core/SceneManager.h"

namespace game {

using namespace platform;

void loading::OnEnable() { Load(); }

void loading::Load() {
  std::shared_ptr<AsyncOperation> load = Scenes::Manager().LoadSceneAsync(SceneOrMainMenu(*this, sceneName));
  if (!load) return;
  StartRoutine(FillBarThenSwitch(load, FillBar, 1.0f));
}

}  // namespace game
