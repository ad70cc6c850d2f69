#include "frontend/LoadingBar.h"

namespace game {

using namespace platform;

namespace {
// A held load stops here until its switch-over is allowed.
constexpr float kBuiltProgress = 0.9f;
}  // namespace

Routine FillBarThenSwitch(std::shared_ptr<AsyncOperation> load, Ref<Image> bar, float fullAtProgress) {
  load->allowSceneActivation = false;
  while (load->progress() < kBuiltProgress) {
    if (Image* image = bar.Get()) image->SetFillAmount(load->progress() / fullAtProgress);
    co_await NextFrame();
  }
  if (Image* image = bar.Get()) image->SetFillAmount(1);
  co_await NextFrame();
  load->allowSceneActivation = true;
}

}  // namespace game
