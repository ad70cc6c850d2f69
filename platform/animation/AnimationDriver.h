#pragma once
// What the animation system samples once per frame, after LateUpdate: the clip player
// (Animation) and the state graph (Animator). Shown and enabled drivers are registered.
#include "platform/core/Component.h"

namespace platform {

class AnimationDriver : public Component {
 public:
  // Advance in real time instead of game time, so pause menus can animate at time scale 0.
  bool unscaledTime = false;

  void OnEnable() override;
  void OnDisable() override;
  virtual void Tick(float deltaTime) = 0;
};

}  // namespace platform
