#pragma once
// The baby's figure while it is carried: smaller and lower in the arms, so it sits at the bottom
// of the view instead of filling it. Only the figure is posed; the root, which physics and the
// places move, keeps its size.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace game {

class HeldPose : public platform::Component {
 public:
  platform::Ref<platform::Transform> arms;  // the anchor the baby is carried on
  float heldScale = 0.7f;
  platform::Vector3 heldOffset{0, -0.1f, 0.1f};

  void LateUpdate() override;
};

}  // namespace game
