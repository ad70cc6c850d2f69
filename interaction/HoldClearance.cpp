#include "interaction/HoldClearance.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace game {

using namespace platform;

namespace {
// The eye is at least the body's radius (0.3) from any wall: a larger sphere would start inside
// the wall, and a sweep ignores what it starts in.
constexpr float kLargestSweep = 0.2f;

// The held object's first solid collider: its world centre and a radius that holds all of it.
bool BoundingSphere(GameObject& held, Vector3& centre, float& radius) {
  for (Collider* collider : held.GetComponentsInChildren<Collider>()) {
    if (collider->isTrigger) continue;
    ColliderGeometry shape = collider->Geometry();
    Vector3 scale = collider->transform().lossyScale();
    float largestScale = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    float local = shape.kind == ColliderGeometry::Kind::Box      ? shape.size.magnitude() * 0.5f
                  : shape.kind == ColliderGeometry::Kind::Sphere ? shape.radius
                                                                 : std::max(shape.radius, shape.height * 0.5f);
    centre = collider->transform().TransformPoint(shape.center);
    radius = local * largestScale;
    return true;
  }
  return false;
}
}  // namespace

void KeepClearOfWalls(GameObject& held, const Vector3& eye, LayerMask solid) {
  held.transform().SetLocalPosition(Vector3::zero());
  Vector3 centre;
  float radius = 0;
  if (!BoundingSphere(held, centre, radius)) return;
  radius = std::min(radius, kLargestSweep);
  Vector3 reach = centre - eye;
  float length = reach.magnitude();
  if (length < 1e-4f) return;
  RaycastHit hit;
  if (!Physics::SphereCast(eye, radius, reach / length, hit, length, solid, QueryTriggerInteraction::Ignore)) return;
  held.transform().SetPosition(held.transform().position() - reach * ((length - hit.distance) / length));
}

}  // namespace game
