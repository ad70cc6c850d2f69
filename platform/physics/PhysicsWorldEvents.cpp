// Trigger overlaps and contacts found by a step, turned into callbacks.
#include "platform/physics/BulletMath.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

using namespace physics_detail;

// The mover answers with its own velocity and a dynamic body with the one from before the step;
// kinematic and static colliders count as standing still.
Vector3 PhysicsWorld::VelocityOf(const ColliderEntry& e) const {
  if (e.mover) return e.mover->velocity();
  if (e.body && !e.body->kinematic) return e.body->preStepVelocity;
  return Vector3::zero();
}

// Trigger volumes react when at least one side moves: a rigid body or the capsule mover.
bool PhysicsWorld::TriggerPairCounts(const ColliderEntry& a, const ColliderEntry& b) const {
  bool moves = a.attached || a.mover || b.attached || b.mover;
  // Attached pointers are compared only when set, since two colliders without a body are both
  // null.
  return moves && !(a.attached && a.attached == b.attached);
}

// A contact is a collision when a dynamic body takes part in it.
bool PhysicsWorld::ContactPairCounts(const ColliderEntry& a, const ColliderEntry& b) const {
  auto dynamic = [](const ColliderEntry& e) { return e.body && !e.body->kinematic; };
  return dynamic(a) || dynamic(b);
}

// Rebuilds the sets of touching pairs from Bullet's manifolds and compares them with the last
// step's: a pair only in the new set enters, one in both stays, one only in the old set exits.
void PhysicsWorld::CollectEvents() {
  std::map<PairKey, OverlapRecord> overlaps;
  std::map<PairKey, ContactRecord> contacts;
  for (int m = 0; m < dispatcher_->getNumManifolds(); ++m) {
    const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(m);
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold->getContactPoint(p);
      ColliderEntry* a = Resolve(manifold->getBody0(), point.m_index0);
      ColliderEntry* b = Resolve(manifold->getBody1(), point.m_index1);
      if (!a || !b || a == b) continue;
      Vector3 normal = FromBt(point.m_normalWorldOnB);  // from body 1 towards body 0
      // Gives each pair one key whatever order Bullet uses: serials 7 and 3 become {3, 7}, and the
      // normal turns too so that it still points from b to a.
      if (a->serial > b->serial) {
        std::swap(a, b);
        normal = -normal;
      }
      PairKey key{a->serial, b->serial};
      if (a->trigger || b->trigger) {
        // Manifolds also hold points that are close but still apart; a trigger needs real overlap.
        // Further points of the pair leave the first record as it is.
        if (point.getDistance() < 0.0f && TriggerPairCounts(*a, *b))
          overlaps.try_emplace(key, OverlapRecord{a->collider, b->collider});
      } else if (ContactPairCounts(*a, *b)) {
        auto [it, fresh] = contacts.try_emplace(key);
        // The velocity is set once per pair, while the points of all its manifolds gather in the
        // same record.
        if (fresh) it->second = {a->collider, b->collider, VelocityOf(*b) - VelocityOf(*a), {}};
        it->second.contacts.push_back({FromBt(point.getPositionWorldOnB()), normal, point.getDistance()});
      }
    }
  }
  using Kind = PhysicsEvent::Kind;
  // The maps are sorted by serial pair, which makes the order within each kind stable.
  for (auto& [key, o] : overlaps)
    if (!overlaps_.count(key)) events_.push_back({Kind::TriggerEnter, o.a, o.b, {}, {}});
  for (auto& [key, o] : overlaps)
    if (overlaps_.count(key)) events_.push_back({Kind::TriggerStay, o.a, o.b, {}, {}});
  // Exits come from the old records, which still hold handles to both colliders.
  for (auto& [key, o] : overlaps_)
    if (!overlaps.count(key)) events_.push_back({Kind::TriggerExit, o.a, o.b, {}, {}});
  for (auto& [key, c] : contacts)
    if (!contacts_.count(key)) events_.push_back({Kind::CollisionEnter, c.a, c.b, c.relativeVelocity, c.contacts});
  overlaps_ = std::move(overlaps);
  contacts_ = std::move(contacts);
}

}  // namespace platform
