#pragma once
// The sitter's footsteps as a noise, every frame the sitter walks unhidden: loudness 1 walking,
// half crouching, times `masking` (below 1 while something louder covers them, such as thunder).
#include "platform/core/Component.h"

namespace game {

class PlayerController;

class FootstepNoise : public platform::Component {
 public:
  platform::Ref<PlayerController> player;  // at start: the one on this object
  float masking = 1;

  void Start() override;
  void Update() override;
};

}  // namespace game
