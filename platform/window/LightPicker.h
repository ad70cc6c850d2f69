#pragma once
// Which lights the renderer lights the picture with: the flashlight (an enabled spot light on the
// main camera or below it) always, and the lamps whose reach touches the view, nearest first.
#include <vector>

#include "platform/core/Math.h"

namespace platform {
class Camera;
class Light;
}

namespace platform::window {

struct Frustum;

struct PickedLights {
  const Light* flashlight = nullptr;
  std::vector<const Light*> lamps;  // nearest first
};

PickedLights PickLights(const std::vector<Light*>& candidates, const Camera& camera, const Frustum& frustum,
                        int lampCount);

}  // namespace platform::window
