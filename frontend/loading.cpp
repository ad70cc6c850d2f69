/*
 * Starts a routine on enable that requests the scene and then polls the operation once per frame,
 * copying its progress to the bar until it is done.
 */
#include "frontend/loading.h"

#include "frontend/SceneTarget.h"
#include "platform/core/SceneManager.h"

namespace game {

using namespace platform;

void loading::OnEnable() { StartRoutine(Load()); }

Routine loading::Load() {
  std::shared_ptr<AsyncOperation> load = Scenes::Manager().LoadSceneAsync(SceneOrMainMenu(*this, sceneName));
  // With no operation there is nothing to poll, so the routine ends and the bar stays as it was.
  if (!load) co_return;
  while (!load->isDone()) {
    if (Image* bar = FillBar.Get()) bar->SetFillAmount(load->progress());
    co_await NextFrame();
  }
}

}  // namespace game
