#pragma once
// Scene queries against the active scene and the persistent set, and world-wide settings.
// Queries see colliders as of the last physics step or the first query of the frame, whichever
// came later; a collider that was disabled, hidden or destroyed is never returned.
#include <limits>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/LayerMask.h"

namespace platform {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// Whether a query reports trigger colliders. UseGlobal follows Physics::queriesHitTriggers().
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// Filled by a query; the pointers are valid for the rest of the frame.
struct RaycastHit {
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;  // the collider's object
  Rigidbody* rigidbody = nullptr;    // the body the collider moves with, if any
  Transform* transform = nullptr;    // the body's transform, else the collider's
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
};

namespace Physics {

constexpr int kIgnoreRaycastLayer = 2;
constexpr unsigned kAllLayers = ~0u;
constexpr unsigned kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The nearest hit along the ray within maxDistance. A zero direction or a non-positive
// distance hits nothing. Rays starting inside a collider do not hit it.
bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = kInfinity,
             LayerMask layerMask = kDefaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity, LayerMask layerMask = kDefaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
             LayerMask layerMask = kDefaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

// The nearest hit of a sphere swept along the ray. Colliders the sphere already overlaps at
// its start are not reported (so a cast from the floor up finds the ceiling).
bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                float maxDistance = kInfinity, LayerMask layerMask = kDefaultRaycastLayers,
                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

// Colliders touching the sphere, in a stable order.
std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, LayerMask layerMask = kAllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

Vector3 gravity();
void SetGravity(const Vector3& gravity);
// Default false: queries leave trigger colliders out unless asked.
bool queriesHitTriggers();
void SetQueriesHitTriggers(bool hit);

// Layer collision matrix: whether colliders of two layers touch (and trigger) at all.
void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
bool GetIgnoreLayerCollision(int layer1, int layer2);

// Wireframe of every collider in the loaded scenes as line segments (two vertices each),
// for the window host's debug view.
std::vector<Vector3> DebugLines();

}  // namespace Physics

}  // namespace platform
