/*
 * Answers the geometric questions of walking and looking: which object is the player, where it
 * sees from, how far it reaches, and at which point and angle a target lies. InSight joins them,
 * casting a ray from the eye to AimPoint on the layers ReachOf gives. Nothing here keeps state;
 * each call reads the scene afresh.
 */
#include "app/Sitter.h"

#include <cmath>

#include "app/ScriptRunner.h"
#include "interaction/Interact.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/PlayerController.h"

namespace app {

using namespace platform;

game::PlayerController& Player(ScriptContext& c, const ScriptLine& line) {
  for (Scene* scene : c.engine.scenes().LoadedScenes())
    for (GameObject* o : scene->ObjectsInHierarchyOrder())
      if (o->tag == "Player")
        if (auto* player = o->GetComponent<game::PlayerController>()) return *player;
  c.Malformed(line, "the scene has no player (an object tagged \"Player\" with a PlayerController)");
}

Vector3 AimPoint(GameObject& object) {
  for (Collider* collider : object.GetComponentsInChildren<Collider>(true))
    if (!collider->isTrigger) return collider->transform().TransformPoint(collider->center);
  return object.transform().position();
}

bool IsPartOf(const GameObject* hit, const GameObject& object) {
  return hit && hit->transform().IsChildOf(object.transform());
}

Reach ReachOf(game::PlayerController& player) {
  Reach reach;
  if (auto* ray = player.gameObject().GetComponentInChildren<game::Interact>(true)) {
    reach.distance = ray->rayDistance;
    reach.layers = ray->interactLayers;
  }
  return reach;
}

Transform& ViewOf(game::PlayerController& player) {
  for (Camera* camera : player.gameObject().GetComponentsInChildren<Camera>(true))
    if (camera->gameObject().CompareTag("MainCamera")) return camera->transform();
  // Without a tagged camera the pivot serves, and without a pivot the body itself.
  if (Transform* pivot = player.cameraTransform.Get()) return *pivot;
  return player.transform();
}

// +Z gives 0 degrees, +X 90 and -X -90.
float YawOf(const Vector3& direction) { return std::atan2(direction.x, direction.z) * Mathf::Rad2Deg; }

float PitchOf(const Vector3& direction) {
  // Length on the floor plan: (0, 1, 1) has 1 here and so a pitch of 45 degrees.
  float flat = std::sqrt(direction.x * direction.x + direction.z * direction.z);
  return std::atan2(direction.y, flat) * Mathf::Rad2Deg;
}

float FlatDistance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

bool InSight(game::PlayerController& player, GameObject& object, const Vector3& eye) {
  Reach reach = ReachOf(player);
  Vector3 to = AimPoint(object) - eye;
  float distance = to.magnitude();
  RaycastHit hit;
  if (!Physics::Raycast(eye, to.normalized(), hit, distance, reach.layers)) return true;
  // The last 0.05 is forgiven: with the aim point 2 away, a hit at 1.96 still counts, and one at
  // 1.9 does so only if it belongs to the object.
  return IsPartOf(hit.gameObject, object) || hit.distance >= distance - 0.05f;
}

}  // namespace app
