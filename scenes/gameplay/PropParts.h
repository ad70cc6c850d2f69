#pragma once
// Small building blocks the rooms share.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace platform {
class BoxCollider;
}  // namespace platform

namespace scenes::parts {

// Tags the object for the interaction ray with its display name and clue.
void Interactable(platform::GameObject& object, const std::string& name, const std::string& clue = "");
// A box collider in the object's own space.
platform::BoxCollider& Solid(platform::GameObject& object, const platform::Vector3& centre, const platform::Vector3& size);
// An empty object at a world pose (a root, so its local and world values agree).
platform::GameObject& Spot(platform::Scene& scene, const std::string& name, const platform::Vector3& position,
                           float yaw = 0);
// A model placed at a floor point facing `yaw`.
platform::GameObject& Place(platform::GameObject& model, const std::string& name, const platform::Vector3& position,
                            float yaw);
// A table of boxes; returns the top's height.
float Table(platform::Scene& scene, const std::string& name, const platform::Vector3& position, const platform::Vector3& size,
            float yaw = 0);
// A light switch on a wall, switching `lights`; `on` is its start state.
void Switch(platform::Scene& scene, const std::string& name, const platform::Vector3& wallPoint, float yaw,
            platform::GameObject& lights, bool on);

}  // namespace scenes::parts
