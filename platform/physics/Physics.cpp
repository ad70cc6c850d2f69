/*
 * Answers scene queries by asking the physics world of the active scene, then that of the
 * persistent scene, and combining what they find: the nearest hit for casts, one shared list for
 * overlaps. Each query first turns its layer mask and trigger choice into a QueryFilter. Gravity,
 * the trigger default and the layer matrix live in the current engine's PhysicsSystem, not in a
 * world.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform::Physics {

namespace {

QueryFilter Filter(LayerMask mask, QueryTriggerInteraction triggers) {
  QueryFilter filter;
  filter.mask = mask;
  // The global setting is read at each query, so a change counts from the next one; Collide and
  // Ignore override it.
  filter.hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                       (triggers == QueryTriggerInteraction::UseGlobal && PhysicsSystem::Get().queriesHitTriggers);
  return filter;
}

template <class Visit>
void EachWorld(const Visit& visit) {
  // The order matters to Nearest, which settles ties in favour of the world visited first. A scene
  // without a physics world is skipped.
  SceneManager& scenes = Engine::Current().scenes();
  for (Scene* scene : {&scenes.GetActiveScene(), &scenes.persistentScene()})
    if (auto* world = scene->FindExtension<PhysicsWorld>()) visit(*world);
}

// The nearest of the hits a query finds in each loaded scene.
template <class Query>
bool Nearest(RaycastHit& hit, const Query& query) {
  bool found = false;
  EachWorld([&](PhysicsWorld& world) {
    RaycastHit candidate;
    // With a hit at 5 already held, a candidate at 3 replaces it, while one at 5 or 8 is dropped.
    // When no world reports a hit, the caller's `hit` is left as it was, so only the return value
    // tells a miss.
    if (!query(world, candidate) || (found && candidate.distance >= hit.distance)) return;
    hit = candidate;
    found = true;
  });
  return found;
}

}  // namespace

bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance, LayerMask layerMask,
             QueryTriggerInteraction triggers) {
  QueryFilter filter = Filter(layerMask, triggers);
  return Nearest(hit, [&](PhysicsWorld& w, RaycastHit& h) { return w.Raycast(origin, direction, maxDistance, filter, h); });
}

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask layerMask, QueryTriggerInteraction triggers) {
  return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask layerMask,
             QueryTriggerInteraction triggers) {
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit, float maxDistance,
                LayerMask layerMask, QueryTriggerInteraction triggers) {
  QueryFilter filter = Filter(layerMask, triggers);
  return Nearest(hit, [&](PhysicsWorld& w, RaycastHit& h) {
    return w.SphereCast(origin, radius, direction, maxDistance, filter, h);
  });
}

std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, LayerMask layerMask,
                                     QueryTriggerInteraction triggers) {
  QueryFilter filter = Filter(layerMask, triggers);
  std::vector<Collider*> found;
  // Both worlds are handed the same list, and unlike in the casts neither is weighed against the
  // other.
  EachWorld([&](PhysicsWorld& world) { world.OverlapSphere(position, radius, filter, found); });
  return found;
}

Vector3 gravity() { return PhysicsSystem::Get().gravity; }
void SetGravity(const Vector3& g) { PhysicsSystem::Get().gravity = g; }
bool queriesHitTriggers() { return PhysicsSystem::Get().queriesHitTriggers; }
void SetQueriesHitTriggers(bool hit) { PhysicsSystem::Get().queriesHitTriggers = hit; }

void IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  PhysicsSystem::Get().IgnoreLayerCollision(layer1, layer2, ignore);
}
// Negates LayersCollide, which returns true for layers outside 0..31, so such a pair reads as not
// ignored.
bool GetIgnoreLayerCollision(int layer1, int layer2) { return !PhysicsSystem::Get().LayersCollide(layer1, layer2); }

std::vector<Vector3> DebugLines() {
  std::vector<Vector3> lines;
  EachWorld([&](PhysicsWorld& world) { world.AppendDebugLines(lines); });
  return lines;
}

}  // namespace platform::Physics
