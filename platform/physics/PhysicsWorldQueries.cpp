// Ray, sphere and overlap queries, the capsule mover's sweeps, and the debug wireframe.
#include <algorithm>

#include "platform/physics/BulletMath.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/ColliderShapes.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

using namespace physics_detail;

namespace {

// Bullet loses precision on very long rays; no scene is anywhere near this size.
constexpr float kLongestQuery = 1000.0f;

const btCollisionObject* ClientObject(const btBroadphaseProxy* proxy) {
  return static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

// For a compound Bullet puts the child's number in the triangle index. A standalone shape comes
// without this info, and Resolve ignores the -1 for it.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

// Standalone colliders are judged before the narrow phase; body parts once the child is known.
template <class Accept>
bool WantsObject(const PhysicsWorld& world, const btCollisionObject* object, const Accept& accept) {
  // Parts of one body can sit on different layers, so the body as a whole cannot be refused here.
  if (object->getUserIndex() == kOwnedByBody) return true;
  ColliderEntry* entry = world.Resolve(object, -1);
  return entry && accept(*entry);
}

// Keeps the nearest hit that the accept test allows, along with the entry it belongs to.
template <class Accept>
class RayCallback : public btCollisionWorld::ClosestRayResultCallback {
 public:
  RayCallback(const PhysicsWorld& world, Accept accept, const btVector3& from, const btVector3& to)
      : ClosestRayResultCallback(from, to), world_(world), accept_(accept) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return WantsObject(world_, ClientObject(proxy), accept_);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    ColliderEntry* entry = world_.Resolve(result.m_collisionObject, ChildIndex(result.m_localShapeInfo));
    // Returning the unchanged fraction keeps the ray at its full length, so a refused collider
    // does not hide what lies behind it.
    if (!entry || !accept_(*entry)) return m_closestHitFraction;
    // Bullet reports only hits nearer than the closest so far, so the last entry stored is the
    // nearest.
    hit = entry;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
  }
  ColliderEntry* hit = nullptr;

 private:
  const PhysicsWorld& world_;
  Accept accept_;
};

// Walks Bullet's broadphase tree for a ray as btCollisionWorld::rayTest does, but tests box
// colliders with Bullet's analytic ray-box test instead of a general convex cast: in a house of
// boxes the convex casts were most of the cost of a ray.
class BroadphaseRay : public btBroadphaseRayCallback {
 public:
  // Fills in the fields the tree walk reads. A ray from the origin to (0, 0, -10) gets the inverse
  // direction (large, large, -1), the signs 0, 0, 1 and a length of 10. The end points must
  // differ, or the direction cannot be normalized.
  BroadphaseRay(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result)
      : from_(from), to_(to), fromPose_(btQuaternion::getIdentity(), from), toPose_(btQuaternion::getIdentity(), to),
        result_(result) {
    btVector3 direction = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = direction[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
    }
    m_lambda_max = direction.dot(to - from);
  }

  bool process(const btBroadphaseProxy* proxy) override {
    // Nothing can be nearer than a hit at the very start, so the remaining objects need no test.
    if (result_.m_closestHitFraction == 0.0f) return false;
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!result_.needsCollision(object->getBroadphaseHandle())) return true;
    const btCollisionShape* shape = object->getCollisionShape();
    // Only standalone boxes take the short way. The boxes of a body are children of a compound,
    // which goes through Bullet's general test and comes back with a child index.
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE)
      TestBox(*object, static_cast<const btBoxShape&>(*shape));
    else
      btCollisionWorld::rayTestSingle(fromPose_, toPose_, object, shape, object->getWorldTransform(), result_);
    return true;
  }

 private:
  // Moves the ray into the box's own space, where the box is aligned to the axes and reaches from
  // -half to half.
  void TestBox(const btCollisionObject& object, const btBoxShape& box) {
    const btTransform& pose = object.getWorldTransform();
    // Bullet stores a box's extents reduced by the collision margin; this call gives the full size
    // back.
    btVector3 half = box.getHalfExtentsWithMargin();
    // Goes in as the upper limit and comes out as the point of entry: after a hit at 0.3, a box
    // entered at 0.5 fails the test and changes nothing.
    btScalar fraction = result_.m_closestHitFraction;
    btVector3 normal;
    // A ray that starts inside comes back with no normal: it does not hit the box. The normal
    // given points into the box; the face's outward normal is its opposite.
    if (!btRayAabb(pose.invXform(from_), pose.invXform(to_), -half, half, fraction, normal) || normal.isZero()) return;
    // A normal is only rotated to world space, not moved, hence the basis alone. There is no shape
    // info, as a standalone box has no child to name.
    btCollisionWorld::LocalRayResult hit(&object, nullptr, pose.getBasis() * -normal, fraction);
    result_.addSingleResult(hit, true);
  }

  btVector3 from_, to_;
  btTransform fromPose_, toPose_;
  btCollisionWorld::RayResultCallback& result_;
};

// The counterpart of RayCallback for a swept shape, with the same rule that a refused hit leaves
// the sweep at its full length.
template <class Accept>
class SweepCallback : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  SweepCallback(const PhysicsWorld& world, Accept accept, const btVector3& from, const btVector3& to)
      : ClosestConvexResultCallback(from, to), world_(world), accept_(accept) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return WantsObject(world_, ClientObject(proxy), accept_);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    ColliderEntry* entry = world_.Resolve(result.m_hitCollisionObject, ChildIndex(result.m_localShapeInfo));
    if (!entry || !accept_(*entry)) return m_closestHitFraction;
    hit = entry;
    return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
  }
  ColliderEntry* hit = nullptr;

 private:
  const PhysicsWorld& world_;
  Accept accept_;
};

// Colliders a probe object overlaps, with how deep and which way out.
template <class Accept>
class OverlapCallback : public btCollisionWorld::ContactResultCallback {
 public:
  struct Overlap {
    ColliderEntry* entry;
    float depth;
    Vector3 out;  // from the collider towards the probe
  };
  OverlapCallback(const PhysicsWorld& world, Accept accept, const btCollisionObject& probe)
      : world_(world), accept_(accept), probe_(probe) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const btCollisionObject* object = ClientObject(proxy);
    // The mover's probe is its own object, which is itself in the world, so it has to be left out.
    return object != &probe_ && WantsObject(world_, object, accept_);
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                           const btCollisionObjectWrapper* b, int, int indexB) override {
    // Bullet may pass the probe as either side, and that settles which index belongs to the other
    // collider and whether the normal must be turned.
    bool probeIsA = a->getCollisionObject() == &probe_;
    const btCollisionObject* other = probeIsA ? b->getCollisionObject() : a->getCollisionObject();
    ColliderEntry* entry = world_.Resolve(other, probeIsA ? indexB : indexA);
    // A distance of zero or more means near or just touching, which is no overlap.
    if (!entry || !accept_(*entry) || point.getDistance() >= 0.0f) return 0;
    Vector3 normal = FromBt(point.m_normalWorldOnB);  // from B towards A
    // Bullet gives penetration as a negative distance: -0.02 becomes a depth of 0.02.
    overlaps.push_back({entry, -point.getDistance(), probeIsA ? normal : -normal});
    return 0;
  }
  // Holds one element per contact point, so a collider may appear several times and the users of
  // this list must allow for that.
  std::vector<Overlap> overlaps;

 private:
  const PhysicsWorld& world_;
  Accept accept_;
  const btCollisionObject& probe_;
};

// Gathers wireframe lines as pairs of points, start then end, and drops their colour. The empty
// overrides are there because Bullet's interface requires them.
class LineCollector : public btIDebugDraw {
 public:
  explicit LineCollector(std::vector<Vector3>& out) : out_(out) {}
  void drawLine(const btVector3& from, const btVector3& to, const btVector3&) override {
    out_.push_back(FromBt(from));
    out_.push_back(FromBt(to));
  }
  void drawContactPoint(const btVector3&, const btVector3&, btScalar, int, const btVector3&) override {}
  void reportErrorWarning(const char*) override {}
  void draw3dText(const btVector3&, const char*) override {}
  void setDebugMode(int mode) override { mode_ = mode; }
  int getDebugMode() const override { return mode_; }

 private:
  std::vector<Vector3>& out_;
  // Bullet asks for this mode before drawing; wireframe makes it draw the shapes.
  int mode_ = DBG_DrawWireframe;
};

void FillHit(RaycastHit& hit, const ColliderEntry& entry, const Vector3& point, const Vector3& normal, float distance) {
  Collider& collider = *entry.collider;
  hit.collider = &collider;
  hit.gameObject = &collider.gameObject();
  hit.rigidbody = entry.attached;
  // For a collider attached to a body the transform is the body's, while gameObject remains the
  // collider's own, so the two can belong to different objects.
  hit.transform = entry.attached ? &entry.attached->transform() : &collider.transform();
  hit.point = point;
  hit.normal = normal;
  hit.distance = distance;
}

}  // namespace

// Reads the layer from the game object at the time of the query, not the copy made in the entry.
bool PhysicsWorld::QueryAccepts(const ColliderEntry& e, const QueryFilter& filter) const {
  if (e.trigger && !filter.hitTriggers) return false;
  return filter.mask.Contains(e.collider->gameObject().layer);
}

// A collider blocks the mover when it is solid, is not the mover itself, is on a layer that
// collides with the mover's and is not below it in the hierarchy.
bool PhysicsWorld::MoverBlockedBy(const ColliderEntry& mover, const ColliderEntry& other) const {
  if (&other == &mover || other.trigger) return false;
  if (!system_.LayersCollide(mover.collider->gameObject().layer, other.collider->gameObject().layer)) return false;
  // What the mover carries (items in its hands) does not block it.
  return !other.collider->transform().IsChildOf(mover.collider->transform());
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           const QueryFilter& filter, RaycastHit& hit) {
  Vector3 dir = direction.normalized();
  // Written as a negated comparison so that a NaN distance is refused too.
  if (!(maxDistance > 0.0f) || dir.sqrMagnitude() == 0.0f) return false;
  SyncIfStale();
  auto accept = [&](const ColliderEntry& e) { return QueryAccepts(e, filter); };
  // An endless or very long ray is cut to the limit. Fractions then refer to this length: a
  // request for 5000 runs over 1000, and a hit at 0.25 is 250 away.
  float length = std::min(maxDistance, kLongestQuery);
  btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
  RayCallback callback(*this, accept, from, to);
  BroadphaseRay walk(from, to, callback);
  // Asks the broadphase directly instead of the dynamics world's rayTest, so that BroadphaseRay
  // can choose the test for each shape.
  broadphase_->rayTest(from, to, walk);
  if (!callback.hit) return false;
  FillHit(hit, *callback.hit, FromBt(callback.m_hitPointWorld), FromBt(callback.m_hitNormalWorld).normalized(),
          callback.m_closestHitFraction * length);
  return true;
}

// Works in two passes: first finds the colliders the sphere already overlaps at the origin, then
// sweeps it while leaving those out, so the hit is one the sphere runs into on its way.
bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                              const QueryFilter& filter, RaycastHit& hit) {
  Vector3 dir = direction.normalized();
  if (!(maxDistance > 0.0f) || dir.sqrMagnitude() == 0.0f) return false;
  // A radius of zero, below zero or NaN turns the cast into a plain ray.
  if (!(radius > 0.0f)) return Raycast(origin, dir, maxDistance, filter, hit);
  SyncIfStale();
  btSphereShape sphere(radius);
  // The probe is never added to the world; contactTest only borrows it.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(ToBt(origin, Quaternion::identity()));
  OverlapCallback start(*this, [&](const ColliderEntry& e) { return QueryAccepts(e, filter); }, probe);
  dynamics_->contactTest(&probe, start);
  // Compares entries and not Bullet objects, so overlapping one part of a body does not hide its
  // other parts.
  auto overlappedAtStart = [&](const ColliderEntry& e) {
    return std::any_of(start.overlaps.begin(), start.overlaps.end(), [&](auto& o) { return o.entry == &e; });
  };
  float length = std::min(maxDistance, kLongestQuery);
  btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
  SweepCallback callback(
      *this, [&](const ColliderEntry& e) { return QueryAccepts(e, filter) && !overlappedAtStart(e); }, from, to);
  dynamics_->convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                             btTransform(btQuaternion::getIdentity(), to), callback);
  if (!callback.hit) return false;
  Vector3 normal = FromBt(callback.m_hitNormalWorld).normalized();
  // The normal has to face against the movement, so one that points along it is turned round.
  if (Vector3::Dot(normal, dir) > 0.0f) normal = -normal;
  // The distance is how far the centre travels, not how far away the hit point is: a sphere of
  // radius 0.5 cast at a wall 10 away reports about 9.5.
  FillHit(hit, *callback.hit, FromBt(callback.m_hitPointWorld), normal, callback.m_closestHitFraction * length);
  return true;
}

// Appends to the list without clearing it, each collider once, in the order of serials.
void PhysicsWorld::OverlapSphere(const Vector3& center, float radius, const QueryFilter& filter,
                                 std::vector<Collider*>& out) {
  if (!(radius > 0.0f)) return;
  SyncIfStale();
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(ToBt(center, Quaternion::identity()));
  OverlapCallback callback(*this, [&](const ColliderEntry& e) { return QueryAccepts(e, filter); }, probe);
  dynamics_->contactTest(&probe, callback);
  std::vector<ColliderEntry*> found;
  for (auto& o : callback.overlaps) found.push_back(o.entry);
  // Sorting gives an order that does not depend on Bullet's tree and brings repeats together,
  // which unique needs: serials 5, 2, 5 end up as 2, 5.
  std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->serial < b->serial; });
  found.erase(std::unique(found.begin(), found.end()), found.end());
  for (ColliderEntry* e : found) out.push_back(e->collider);
}

void PhysicsWorld::AppendDebugLines(std::vector<Vector3>& out) {
  SyncIfStale();
  LineCollector collector(out);
  dynamics_->setDebugDrawer(&collector);
  dynamics_->debugDrawWorld();
  // The collector lives only in this call, so Bullet must not keep a pointer to it.
  dynamics_->setDebugDrawer(nullptr);
}

// The mover must be registered in this world, as its entry is used unchecked. The reference holds
// until the capsule is next rebuilt.
const btConvexShape& PhysicsWorld::MoverShape(CharacterController& mover) {
  SyncIfStale();
  ColliderEntry& e = *mover.entry_;
  ColliderGeometry geometry = ScaledGeometry(mover.Geometry(), mover.transform().lossyScale());
  if (!(geometry == e.geometry) || !e.shape) {
    // The collision object uses the old shape, so it is detached before the shape is replaced and
    // attached again afterwards.
    Detach(e);
    e.geometry = geometry;
    e.scale = mover.transform().lossyScale();
    e.shape = MakeShape(geometry);
    e.built = true;
    Attach(e);
  }
  return static_cast<const btConvexShape&>(*e.shape);
}

// The capsule is placed without rotation, so it stays upright however the transform is turned.
void PhysicsWorld::PlaceMover(CharacterController& mover, const Vector3& center) {
  ColliderEntry& e = *mover.entry_;
  btTransform pose(btQuaternion::getIdentity(), ToBt(center));
  e.object->setWorldTransform(pose);
  e.object->setInterpolationWorldTransform(pose);
  // Bounds are not refreshed for every object in each step, so without this call the broadphase
  // would go on finding the mover at its old place.
  if (e.object->getBroadphaseHandle()) dynamics_->updateSingleAabb(e.object.get());
  // Marks the transform's present state as seen, so the next sync does not place the mover again
  // on account of it.
  e.stamp = mover.transform().changeStamp();
}

// Uses the capsule as last built, so it must exist before the call. Unlike SphereCast, colliders
// already overlapped at the start are not left out.
bool PhysicsWorld::SweepMover(CharacterController& mover, const Vector3& from, const Vector3& to, SweepHit& hit) {
  Vector3 delta = to - from;
  float length = delta.magnitude();
  // A move this short has no usable direction, so it counts as meeting nothing.
  if (length < 1e-7f) return false;
  ColliderEntry& self = *mover.entry_;
  SweepCallback callback(*this, [&](const ColliderEntry& e) { return MoverBlockedBy(self, e); }, ToBt(from), ToBt(to));
  const auto& shape = static_cast<const btConvexShape&>(*self.shape);
  dynamics_->convexSweepTest(&shape, btTransform(btQuaternion::getIdentity(), ToBt(from)),
                             btTransform(btQuaternion::getIdentity(), ToBt(to)), callback);
  if (!callback.hit) return false;
  hit.distance = callback.m_closestHitFraction * length;
  hit.normal = FromBt(callback.m_hitNormalWorld).normalized();
  if (Vector3::Dot(hit.normal, delta) > 0.0f) hit.normal = -hit.normal;
  hit.point = FromBt(callback.m_hitPointWorld);
  hit.collider = callback.hit->collider;
  return true;
}

// Takes the line as given, with no limit on its length and no sync, and judges colliders by the
// same rule as the capsule sweep.
bool PhysicsWorld::RayMover(CharacterController& mover, const Vector3& from, const Vector3& to, SweepHit& hit) {
  ColliderEntry& self = *mover.entry_;
  RayCallback callback(*this, [&](const ColliderEntry& e) { return MoverBlockedBy(self, e); }, ToBt(from), ToBt(to));
  dynamics_->rayTest(ToBt(from), ToBt(to), callback);
  if (!callback.hit) return false;
  hit.distance = callback.m_closestHitFraction * Vector3::Distance(from, to);
  hit.normal = FromBt(callback.m_hitNormalWorld).normalized();
  hit.point = FromBt(callback.m_hitPointWorld);
  hit.collider = callback.hit->collider;
  return true;
}

// Leaves the mover's object standing at the given centre, so a caller that only tries a position
// has to place it again.
Vector3 PhysicsWorld::MoverPenetration(CharacterController& mover, const Vector3& center) {
  PlaceMover(mover, center);
  ColliderEntry& self = *mover.entry_;
  OverlapCallback callback(*this, [&](const ColliderEntry& e) { return MoverBlockedBy(self, e); }, *self.object);
  dynamics_->contactTest(self.object.get(), callback);
  Vector3 push;
  float deepest = 0.0f;
  // Only the deepest contact counts: depths of 0.02 and 0.05 give a push of 0.05 along the second
  // one's way out. In a corner another overlap can remain after the push.
  for (auto& o : callback.overlaps)
    if (o.depth > deepest) {
      deepest = o.depth;
      push = o.out * o.depth;
    }
  return push;
}

}  // namespace platform
