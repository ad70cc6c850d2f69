// Keeping Bullet's objects in line with the components and their transforms.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/ColliderShapes.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

using namespace physics_detail;

namespace {

// Replaces a mass that isn't positive, because Bullet treats a body of mass 0 as static and a
// dynamic one would hang in place.
constexpr float kMinimumMass = 1e-3f;
constexpr int kAddsBeforeOptimize = 32;
// Bullet's broadphase tree breaks on non-finite or huge coordinates (later a bad free), so no
// such pose reaches it; nothing in a game world stands this far out.
constexpr float kFarthestPose = 1e6f;

btTransform BodyPose(const Rigidbody& rigidbody) {
  const Transform& t = rigidbody.transform();
  return ToBt(t.position(), t.rotation());
}

btTransform ShapeTransform(Collider& collider, bool upright) {
  Pose pose = ShapePose(collider, upright);
  return ToBt(pose.position, pose.rotation);
}

// A frame at `origin` whose Z axis is `axis`: how Bullet's hinge names its axis.
btTransform FrameAlong(const btVector3& origin, const btVector3& axis) {
  btVector3 u, v;
  // btPlaneSpace1 yields two unit vectors at right angles to the axis and to each other. The
  // matrix constructor takes its values row by row, so u, v and axis end up as the columns.
  btPlaneSpace1(axis, u, v);
  btMatrix3x3 basis(u.x(), v.x(), axis.x(), u.y(), v.y(), axis.y(), u.z(), v.z(), axis.z());
  return btTransform(basis, origin);
}

// Equal within about 1e-5 of distance. The inner abs on the dot product is there because q and -q
// are the same rotation.
bool SameTransform(const btTransform& a, const btTransform& b) {
  return (a.getOrigin() - b.getOrigin()).length2() < 1e-10f &&
         std::abs(std::abs(a.getRotation().dot(b.getRotation())) - 1.0f) < 1e-6f;
}

bool Admissible(const btTransform& pose) {
  const btVector3& origin = pose.getOrigin();
  const btMatrix3x3& basis = pose.getBasis();
  for (int row = 0; row < 3; ++row) {
    // The finite test can't be folded into the range test: a NaN compares false with the limit and
    // would pass.
    if (!std::isfinite(origin[row]) || std::abs(origin[row]) > kFarthestPose) return false;
    for (int column = 0; column < 3; ++column)
      if (!std::isfinite(basis[row][column])) return false;
  }
  return true;
}

// One log line when an object's pose turns bad, none while it stays bad.
bool Admit(const btTransform& pose, bool& refused, const Component& owner) {
  if (Admissible(pose)) {
    refused = false;
    return true;
  }
  if (!refused) {
    const btVector3& o = pose.getOrigin();
    Debug::LogError(fmt::format("physics: '{}' has a non-finite or far-out pose ({}, {}, {}); it keeps its last one",
                                owner.name(), o.x(), o.y(), o.z()));
  }
  refused = true;
  return false;
}

// Bullet damps by (1 - d)^dt; a drag of k per second means about e^(-k dt).
float Damping(float drag) { return std::clamp(1.0f - std::exp(-std::max(drag, 0.0f)), 0.0f, 1.0f); }

}  // namespace

// The order matters: colliders first, since attaching or detaching one marks its body dirty; then
// bodies, whose rebuild drops their joints; then joints, which are made again on the finished
// bodies.
void PhysicsWorld::Sync() {
  RefilterIfLayersChanged();
  dynamics_->setGravity(ToBt(system_.gravity));
  // Copied and cleared before the loops, because Attach and Detach raise structureChanged_ again
  // and that must outlast this call.
  bool topologyChanged = topologyChanged_;
  topologyChanged_ = structureChanged_ = false;
  for (auto& entry : colliders_) SyncCollider(*entry, topologyChanged);
  for (auto& body : bodies_) SyncBody(*body);
  for (auto& joint : joints_) SyncJoint(*joint);
  // Trees grown one insertion at a time (a scene load) are slow to walk; rebuild them once.
  if (addedSinceOptimize_ >= kAddsBeforeOptimize) {
    broadphase_->optimize();
    addedSinceOptimize_ = 0;
  }
  lastSyncFrame_ = Time::frameCount();
}

void PhysicsWorld::RefilterIfLayersChanged() {
  if (layerMatrixVersion_ == system_.layerMatrixVersion()) return;
  layerMatrixVersion_ = system_.layerMatrixVersion();
  btCollisionObjectArray& objects = dynamics_->getCollisionObjectArray();
  // A fresh proxy drops the object's cached pairs, so overlaps are found and filtered again.
  for (int i = 0; i < objects.size(); ++i) dynamics_->refreshBroadphaseProxy(objects[i]);
}

// Compares the collider with what its entry recorded last time and does the least that brings them
// in line. A new body, trigger state or scaled geometry means a full detach and attach; a layer
// change or a move is handled in place.
void PhysicsWorld::SyncCollider(ColliderEntry& e, bool topologyChanged) {
  Collider& c = *e.collider;
  Transform& t = c.transform();
  uint64_t stamp = t.changeStamp();
  bool moved = stamp != e.stamp;
  Rigidbody* attached = e.attached;
  if (topologyChanged || moved) {
    // The enabled body this collider moves with, once that body has joined this world.
    Rigidbody* body = e.mover ? nullptr : c.attachedRigidbody();
    attached = body && body->world_ == this ? body : nullptr;
  }
  bool trigger = !e.mover && c.isTrigger;
  ColliderGeometry fields = c.Fields();
  Vector3 scale = e.scale;
  ColliderGeometry geometry = e.geometry;
  // A scale change also changes the stamp, so a collider that neither moved nor had a field edited
  // keeps its cached geometry.
  if (moved || !e.built || !(fields == e.fields)) {
    scale = t.lossyScale();
    geometry = ScaledGeometry(c.Geometry(), scale);
    // Read again instead of reusing `fields`: Geometry() may correct a member, as SphereCollider
    // does with its radius, and the old copy would differ at the next sync and cause another
    // recomputation.
    e.fields = c.Fields();  // as clamped by the check
  }
  int layer = c.gameObject().layer;
  bool placed = e.body || (e.object && e.object->getBroadphaseHandle());

  if (!placed || attached != e.attached || trigger != e.trigger || !(geometry == e.geometry)) {
    // Has to come before the entry is overwritten: Detach needs the old body to leave, and it
    // saves the old shape that the MakeShape assignment would otherwise free while the compound
    // still uses it.
    Detach(e);
    e.attached = attached;
    e.trigger = trigger;
    e.layer = layer;
    e.geometry = geometry;
    e.scale = scale;
    e.shape = MakeShape(geometry);
    e.built = true;
    Attach(e);
    e.stamp = stamp;
    return;
  }
  if (layer != e.layer) {
    e.layer = layer;
    if (e.object) dynamics_->refreshBroadphaseProxy(e.object.get());
  }
  if (moved && e.object) PlaceStandalone(e);
  // A collider on the body's own object moves with it and is left out. For the others
  // SameTransform absorbs rounding, or a body that merely travels with its children could be
  // rebuilt again and again.
  if (moved && e.body && &c.gameObject() != &e.body->rigidbody->gameObject()) {
    // A part on a child object that moved relative to its body.
    btTransform local = BodyPose(*e.body->rigidbody).inverse() * ShapeTransform(c, false);
    if (!SameTransform(local, e.localInBody)) e.body->dirty = true;
  }
  e.stamp = stamp;
}

// Undoes either form an entry can have, a part of a body or an object of its own. A part only
// leaves the list and marks the body dirty; the Bullet shape changes when SyncBody rebuilds it.
void PhysicsWorld::Detach(ColliderEntry& e) {
  if (e.body) {
    std::erase(e.body->parts, &e);
    // The compound still points at the shape until the body is rebuilt.
    if (e.shape) e.body->retiredShapes.push_back(std::move(e.shape));
    e.body->dirty = true;
    e.body = nullptr;
    structureChanged_ = true;
  } else if (e.object) {
    RemoveObject(*e.object);
  }
}

// A solid collider with a body becomes one of its parts. Triggers, movers and colliders without a
// body get a collision object of their own, so a trigger on a body never adds to that body's shape
// or inertia.
void PhysicsWorld::Attach(ColliderEntry& e) {
  if (!e.mover && !e.trigger && e.attached) {
    BodyEntry* body = e.attached->entry_;
    body->parts.push_back(&e);
    body->dirty = true;
    e.body = body;
    structureChanged_ = true;
    return;
  }
  if (!e.object) e.object = std::make_unique<btCollisionObject>();
  btCollisionObject& object = *e.object;
  object.setCollisionShape(e.shape.get());
  object.setUserPointer(&e);
  object.setUserIndex(kOwnedByCollider);
  // The object is reused between attachments, so its old role is wiped first; a former trigger
  // would otherwise go on ignoring contacts.
  int flags = object.getCollisionFlags() &
              ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_CHARACTER_OBJECT);
  bool moving = e.mover || e.attached;
  flags |= moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (e.mover) flags |= btCollisionObject::CF_CHARACTER_OBJECT;
  object.setCollisionFlags(flags);
  // Static objects never wake; moving ones never sleep (they are moved from outside).
  object.forceActivationState(moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  // Placed before it is added, so the broadphase receives it at its real position. PlaceStandalone
  // skips the box update while there is no proxy yet.
  PlaceStandalone(e);
  AddObject(object);
}

void PhysicsWorld::PlaceStandalone(ColliderEntry& e) {
  btTransform pose = ShapeTransform(*e.collider, e.mover != nullptr);
  if (!Admit(pose, e.poseRefused, *e.collider)) return;
  e.object->setWorldTransform(pose);
  e.object->setInterpolationWorldTransform(pose);
  if (e.object->getBroadphaseHandle()) dynamics_->updateSingleAabb(e.object.get());
}

// The early returns are enough because RebuildBody and SwitchKinematic both run ConfigureBody and
// TakeTransform themselves.
void PhysicsWorld::SyncBody(BodyEntry& b) {
  Rigidbody& rb = *b.rigidbody;
  if (b.dirty) {
    RebuildBody(b);
    return;
  }
  if (rb.isKinematic != b.kinematic) {
    SwitchKinematic(b);
    return;
  }
  if (int layer = rb.gameObject().layer; layer != b.layer) {
    b.layer = layer;
    dynamics_->refreshBroadphaseProxy(b.body.get());
  }
  if (rb.mass != b.mass || rb.useGravity != b.gravity || rb.freezeRotation != b.freezeRotation ||
      rb.drag != b.drag || rb.angularDrag != b.angularDrag)
    ConfigureBody(b);
  if (rb.transform().changeStamp() != b.stamp) TakeTransform(b);
}

// Builds the body's shape afresh from its parts, keeping an existing btRigidBody and swapping only
// its shape. The body is out of the world while this happens and goes back in once mass, flags and
// pose are set.
void PhysicsWorld::RebuildBody(BodyEntry& b) {
  // The constraints' frames are relative to the old centre, so they go first; SyncJoint makes them
  // again.
  DropJointsOf(b);
  if (b.body && b.body->getBroadphaseHandle()) dynamics_->removeRigidBody(b.body.get());
  // Parts that detach and return land at the end of the list; sorting by serial keeps the child
  // order independent of that. children[i] then matches child i of a compound.
  std::sort(b.parts.begin(), b.parts.end(), [](auto* x, auto* y) { return x->serial < y->serial; });
  b.children.clear();
  // Needed before b.centre is reset below: for a refused pose, AdmittedBodyPose works back from
  // the body's present transform and its old centre.
  btTransform inverseBody = AdmittedBodyPose(b).inverse();
  for (ColliderEntry* part : b.parts) {
    btTransform world = ShapeTransform(*part->collider, false);
    part->localInBody = Admit(world, part->poseRefused, *part->collider) ? inverseBody * world : btTransform::getIdentity();
    b.children.emplace_back(part->collider);
  }
  std::unique_ptr<btCompoundShape> compound;
  btCollisionShape* shape = &b.empty;
  // With no part or with a compound the centre stays at the object's origin, which Bullet then
  // takes as the centre of mass.
  b.centre = btTransform::getIdentity();
  if (b.parts.size() == 1 && b.parts[0]->shape->isConvex()) {
    // A single convex part is the body's own shape, the body centred on it: Bullet's continuous
    // collision sweeps convex bodies only, never compounds.
    shape = b.parts[0]->shape.get();
    b.centre = b.parts[0]->localInBody;
  } else if (!b.parts.empty()) {
    compound = std::make_unique<btCompoundShape>(true, int(b.parts.size()));
    for (ColliderEntry* part : b.parts) compound->addChildShape(part->localInBody, part->shape.get());
    shape = compound.get();
  }
  bool created = !b.body;
  if (!b.body) {
    // Mass 0 is only a start; ConfigureBody sets the real mass and inertia. There is no motion
    // state, so poses are written straight to the body.
    b.body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0.0f, nullptr, shape));
    b.body->setUserPointer(&b);
    b.body->setUserIndex(kOwnedByBody);
  } else {
    b.body->setCollisionShape(shape);
  }
  // Frees the old compound only now that the body points at the new shape. The retired shapes go
  // after it, since the old compound referred to them.
  b.compound = std::move(compound);
  b.retiredShapes.clear();
  b.kinematic = b.rigidbody->isKinematic;
  b.layer = b.rigidbody->gameObject().layer;
  ConfigureBody(b);
  SweepFastMotion(b);
  TakeTransform(b);
  // A velocity kept while out of the world is handed over once, when the Bullet body is first
  // made, and then cleared.
  if (created && !b.kinematic) {
    b.body->setLinearVelocity(ToBt(b.rigidbody->velocity_));
    b.rigidbody->velocity_ = Vector3::zero();
  }
  AddRigidBodyObject(*b.body);
  b.dirty = false;
}

void PhysicsWorld::ConfigureBody(BodyEntry& b) {
  Rigidbody& rb = *b.rigidbody;
  btRigidBody& body = *b.body;
  // Written as a negation so that NaN is caught too. The corrected mass is stored in the
  // component, so the warning isn't repeated at the next sync.
  if (!(rb.mass > 0.0f)) {
    Debug::LogWarning("Rigidbody on '" + rb.name() + "': mass must be positive; clamped to 0.001");
    rb.mass = kMinimumMass;
  }
  // Both flags are cleared because Bullet raises the static one itself when a mass of 0 is set, as
  // the kinematic branch does.
  int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (b.parts.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  else flags &= ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (b.kinematic) {
    body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setMassProps(0.0f, btVector3(0, 0, 0));
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    body.setCollisionFlags(flags);
    btVector3 inertia(0, 0, 0);
    // A solid ball has inertia 0.4 · m · r²; with radius 0.5 that is 0.1 · m, so a mass of 2 gives
    // 0.2 on each axis.
    if (b.parts.empty())
      inertia = btVector3(1, 1, 1) * (0.1f * rb.mass);  // a small ball's, for a body without shape
    else
      body.getCollisionShape()->calculateLocalInertia(rb.mass, inertia);
    body.setMassProps(rb.mass, inertia);
    body.setAngularFactor(rb.freezeRotation ? 0.0f : 1.0f);
    body.forceActivationState(ACTIVE_TAG);
    body.activate(true);
  }
  // An angularDrag of 0.05 becomes a damping of about 0.0488; a negative drag counts as 0.
  body.setDamping(Damping(rb.drag), Damping(rb.angularDrag));
  if (rb.useGravity) {
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(dynamics_->getGravity());
  } else {
    // The flag keeps the world's setGravity, called in each Sync, from giving this body gravity
    // again.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
  }
  body.updateInertiaTensor();
  // Recorded after the clamp; SyncBody compares against these to decide whether to come here
  // again.
  b.mass = rb.mass;
  b.gravity = rb.useGravity;
  b.freezeRotation = rb.freezeRotation;
  b.drag = rb.drag;
  b.angularDrag = rb.angularDrag;
}

// Taken out and added again because Bullet sorts a body as static, kinematic or dynamic when it is
// added.
void PhysicsWorld::SwitchKinematic(BodyEntry& b) {
  DropJointsOf(b);
  dynamics_->removeRigidBody(b.body.get());
  b.kinematic = b.rigidbody->isKinematic;
  ConfigureBody(b);
  // The body stays where its transform is, at rest.
  TakeTransform(b);
  b.body->setLinearVelocity(btVector3(0, 0, 0));
  b.body->setAngularVelocity(btVector3(0, 0, 0));
  AddRigidBodyObject(*b.body);
}

// Gives the pose of the object, not of the Bullet body, so TakeTransform still has to apply
// b.centre. A refused pose before the first build yields the identity.
btTransform PhysicsWorld::AdmittedBodyPose(BodyEntry& b) {
  btTransform pose = BodyPose(*b.rigidbody);
  if (Admit(pose, b.poseRefused, *b.rigidbody)) return pose;
  // Bullet holds the body at its centre; the last pose is that without the centre's offset.
  return b.body ? b.body->getWorldTransform() * b.centre.inverse() : btTransform::getIdentity();
}

void PhysicsWorld::TakeTransform(BodyEntry& b) {
  // With the object unrotated at (2, 1, 0) and a lone sphere centred at (0, 0.5, 0) in it, the
  // Bullet body goes to (2, 1.5, 0).
  btTransform pose = AdmittedBodyPose(b) * b.centre;
  b.body->setWorldTransform(pose);
  // Moved along with the pose, so that Bullet doesn't take the jump for motion.
  b.body->setInterpolationWorldTransform(pose);
  if (!b.kinematic) b.body->activate(true);
  if (b.body->getBroadphaseHandle()) dynamics_->updateSingleAabb(b.body.get());
  // Stored even when the pose was refused, so a bad transform isn't tried again until it changes.
  b.stamp = b.rigidbody->transform().changeStamp();
}

void PhysicsWorld::SyncJoint(JointEntry& j) {
  HingeJoint& hinge = *j.joint;
  Rigidbody* own = hinge.GetComponent<Rigidbody>();
  if (!own) {
    if (!j.warned) Debug::LogWarning("HingeJoint on '" + hinge.name() + "' needs a Rigidbody on its object");
    j.warned = true;
    return;
  }
  BodyEntry* a = own->world_ == this ? own->entry_ : nullptr;
  Rigidbody* connected = hinge.connectedBody.Get();
  BodyEntry* b = connected && connected->world_ == this ? connected->entry_ : nullptr;
  // A connected body outside this world suspends the joint, whereas no connected body at all ties
  // it to the fixed world.
  if (!a || (connected && !b)) {
    RemoveJointConstraint(j);
    return;
  }
  if (!j.constraint || j.bodyA != a || j.bodyB != b) {
    RemoveJointConstraint(j);
    // The frames are taken once and kept. A hinge rebuilt while turned by 40 degrees keeps its
    // original zero, so its limits don't shift by 40.
    if (!j.frameKnown) {
      Transform& t = hinge.transform();
      btTransform world = FrameAlong(ToBt(t.TransformPoint(hinge.anchor)), ToBt(t.TransformDirection(hinge.axis).normalized()));
      // In the objects' own frames, which stay put when a body is rebuilt round another centre.
      j.frameInA = BodyPose(*own).inverse() * world;
      j.frameInB = b ? BodyPose(*connected).inverse() * world : world;
      j.frameKnown = true;
    }
    btRigidBody& other = b ? *b->body : btTypedConstraint::getFixedBody();
    btTransform inB = b ? b->centre.inverse() * j.frameInB : j.frameInB;
    // Bullet wants frames relative to the body's centre: with the centre at (0, 0.5, 0), an anchor
    // at (0, 0.2, 0) becomes (0, -0.3, 0). The true passed below stops the two joined bodies from
    // colliding.
    j.constraint = std::make_unique<btHingeConstraint>(*a->body, other, a->centre.inverse() * j.frameInA, inB);
    dynamics_->addConstraint(j.constraint.get(), true);
    j.bodyA = a;
    j.bodyB = b;
  }
  // Set on every sync, so limits edited while the joint exists take effect.
  if (hinge.useLimits)
    j.constraint->setLimit(hinge.limits.min * Mathf::Deg2Rad, hinge.limits.max * Mathf::Deg2Rad);
  else
    j.constraint->setLimit(1.0f, -1.0f);  // low above high: free
}

void PhysicsWorld::DropJointsOf(BodyEntry& b) {
  for (auto& joint : joints_)
    if (joint->bodyA == &b || joint->bodyB == &b) RemoveJointConstraint(*joint);
}

// Bullet keeps a plain pointer to the constraint, so it leaves the world before it is freed. The
// entry keeps its frames for the next build.
void PhysicsWorld::RemoveJointConstraint(JointEntry& j) {
  if (j.constraint) dynamics_->removeConstraint(j.constraint.get());
  j.constraint.reset();
  j.bodyA = j.bodyB = nullptr;
}

}  // namespace platform
