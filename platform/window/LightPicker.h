#pragma once
// Which lights the renderer lights the picture with: the flashlight (a spot light on the camera)
// always, then the lamps whose reach touches the view, nearest first, up to the preset's count.
#include <vector>

#include "platform/core/Math.h"

namespace platform {
class Camera;
class Light;
}

namespace platform::window {

struct Frustum;

struct PickedLights {
  std::vector<const Light*> lights;  // flashlights first
};

PickedLights PickLights(const std::vector<Light*>& candidates, const Camera& camera, const Frustum& frustum,
                        int lampCount);

}  // namespace platform::window
