/*
 * Splits the candidate lights into one flashlight and a short list of lamps. A single pass sets
 * aside the first lit spot light on the camera and culls the others against the view, then a
 * partial sort keeps the best lampCount. The result borrows the candidates' pointers, so it is
 * good only while those lights live.
 */
#include "platform/window/LightPicker.h"

#include <algorithm>

#include "platform/core/Camera.h"
#include "platform/core/Transform.h"
#include "platform/render/Light.h"
#include "platform/window/Frustum.h"

namespace platform::window {

namespace {
bool OnCamera(const Light& light, const Camera& camera) {
  return light.type == LightType::Spot && light.transform().IsChildOf(camera.transform());
}
}  // namespace

PickedLights PickLights(const std::vector<Light*>& candidates, const Camera& camera, const Frustum& frustum,
                        int lampCount) {
  PickedLights picked;
  Vector3 eye = camera.transform().position();
  std::vector<std::pair<float, const Light*>> lamps;
  for (const Light* light : candidates) {
    if (light->intensity <= 0 || light->range <= 0) continue;
    // The flashlight skips the view test and takes no lamp slot; a second spot on the camera is
    // treated as a lamp.
    if (!picked.flashlight && OnCamera(*light, camera)) {
      picked.flashlight = light;
      continue;
    }
    Vector3 at = light->transform().position();
    if (!frustum.Intersects(at, light->range)) continue;
    // Lamps whose reach the eye stands in come first; then by how far their edge is.
    lamps.emplace_back(Vector3::Distance(eye, at) / light->range, light);
  }
  size_t keep = std::min(lamps.size(), size_t(std::max(lampCount, 0)));
  // Distance over range decides, not distance alone: a lamp 5 away with range 10 scores 0.5 and
  // beats one 3 away with range 2, which scores 1.5.
  std::partial_sort(lamps.begin(), lamps.begin() + keep, lamps.end(),
                    [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < keep; ++i) picked.lamps.push_back(lamps[i].second);
  return picked;
}

}  // namespace platform::window
