#include "platform/window/LightPicker.h"

#include <algorithm>

#include "platform/core/Camera.h"
#include "platform/core/Transform.h"
#include "platform/render/Light.h"
#include "platform/window/Frustum.h"

namespace platform::window {

namespace {
constexpr int kMaxFlashlights = 1;

bool OnCamera(const Light& light, const Camera& camera) {
  return light.type == LightType::Spot && light.transform().IsChildOf(camera.transform());
}
}  // namespace

PickedLights PickLights(const std::vector<Light*>& candidates, const Camera& camera, const Frustum& frustum,
                        int lampCount) {
  PickedLights picked;
  Vector3 eye = camera.transform().position();
  std::vector<std::pair<float, const Light*>> lamps;
  int flashlights = 0;
  for (const Light* light : candidates) {
    if (light->intensity <= 0 || light->range <= 0) continue;
    if (flashlights < kMaxFlashlights && OnCamera(*light, camera)) {
      picked.lights.push_back(light);
      ++flashlights;
      continue;
    }
    Vector3 at = light->transform().position();
    if (!frustum.Intersects(at, light->range)) continue;
    // Lamps whose reach the eye stands in come first; then by how far their edge is.
    float score = Vector3::Distance(eye, at) / light->range;
    lamps.emplace_back(score, light);
  }
  size_t keep = std::min(lamps.size(), size_t(std::max(lampCount, 0)));
  std::partial_sort(lamps.begin(), lamps.begin() + keep, lamps.end(),
                    [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < keep; ++i) picked.lights.push_back(lamps[i].second);
  return picked;
}

}  // namespace platform::window
