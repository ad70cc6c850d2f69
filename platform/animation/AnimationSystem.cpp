/*
 * Keeps the list of enabled animation drivers and ticks them once per frame. Drivers enter the
 * list in OnEnable and leave it in OnDisable; PreRender walks a copy and hands each one game time
 * or real time.
 */
#include "platform/animation/AnimationSystem.h"

#include <algorithm>

#include "platform/animation/AnimationDriver.h"
#include "platform/core/Engine.h"
#include "platform/core/Lifecycle.h"

namespace platform {

AnimationSystem& AnimationSystem::Get() { return Engine::Current().System<AnimationSystem>(); }

void AnimationSystem::Add(AnimationDriver& driver) {
  // Removing first prevents a double entry, which would tick the driver twice a frame, and drops
  // references to destroyed drivers.
  Remove(driver);
  drivers_.emplace_back(&driver);
}

void AnimationSystem::Remove(AnimationDriver& driver) {
  std::erase_if(drivers_, [&](const Ref<AnimationDriver>& d) { return !d || d.Get() == &driver; });
}

void AnimationSystem::PreRender() {
  // Events may show, hide or destroy drivers: run over the ones registered when the pass began.
  std::vector<Ref<AnimationDriver>> pass = drivers_;
  const TimeState& time = engine_.time();
  for (const Ref<AnimationDriver>& ref : pass) {
    AnimationDriver* driver = ref.Get();
    // Checked per driver, since an earlier Tick in this pass may have destroyed or disabled it.
    // One enabled during the pass waits for the next frame.
    if (!driver || !driver->isActiveAndEnabled()) continue;
    float dt = driver->unscaledTime ? time.unscaledDeltaTime : time.deltaTime;
    Lifecycle::Guard([&] { driver->Tick(dt); });
  }
}

void AnimationDriver::OnEnable() { AnimationSystem::Get().Add(*this); }

void AnimationDriver::OnDisable() {
  if (auto* system = Engine::Current().FindSystem<AnimationSystem>()) system->Remove(*this);
}

}  // namespace platform
