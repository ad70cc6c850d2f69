/*
 * Keeps one scene's registered colliders, bodies and joints matched to Bullet objects, steps the
 * simulation and decides which pairs may meet. Components and entries point at each other: joining
 * creates an owned entry and raises flags, and the Bullet side is built by a later sync. A step
 * syncs, adds queued velocity changes, records velocities, simulates, writes poses back to
 * transforms and then collects events, in that order. Bullet objects carry an owner kind and an
 * entry pointer, through which the pair filter and Resolve find their way back to components.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

using namespace physics_detail;

namespace {

// Decides which pairs of objects Bullet tracks at all; see PhysicsWorld::PairWanted.
class PairFilter : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const PhysicsWorld& world) : world_(world) {}
  // Bullet asks when two bounds start to overlap and keeps an accepted pair while they do, so a
  // later change of layers does not reach existing pairs by itself.
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    return world_.PairWanted(static_cast<const btCollisionObject*>(a->m_clientObject),
                             static_cast<const btCollisionObject*>(b->m_clientObject));
  }

 private:
  const PhysicsWorld& world_;
};

// How one side of a pair takes part in it.
struct Side {
  int layer = 0;
  bool trigger = false;
  bool moves = false;    // has a rigid body or is the capsule mover
  bool dynamic = false;  // a non-kinematic body
  const Rigidbody* body = nullptr;
};

// An object with neither owner kind keeps the defaults: layer 0, solid, not moving.
Side Describe(const btCollisionObject* object) {
  Side side;
  if (object->getUserIndex() == kOwnedByBody) {
    auto* entry = static_cast<const BodyEntry*>(object->getUserPointer());
    // A body is a single Bullet object, so its solid parts are all judged here by the layer of the
    // rigidbody's own object.
    side.layer = entry->rigidbody->gameObject().layer;
    side.moves = true;
    side.dynamic = !entry->kinematic;
    side.body = entry->rigidbody;
  } else if (object->getUserIndex() == kOwnedByCollider) {
    auto* entry = static_cast<const ColliderEntry*>(object->getUserPointer());
    side.layer = entry->layer;
    side.trigger = entry->trigger;
    // A trigger attached to a body keeps its own Bullet object but still counts as moving, so it
    // can meet static colliders.
    side.moves = entry->attached || entry->mover;
    side.body = entry->attached;
  }
  return side;
}

// Linear search by entry address. A null pointer matches nothing and gives end(), which lets the
// Remove methods accept a component that has no entry.
template <class Entry, class Component>
auto FindEntry(std::vector<std::unique_ptr<Entry>>& entries, Component* component) {
  return std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.get() == component; });
}

}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene), system_(PhysicsSystem::Get()) {
  configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  dynamics_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                         configuration_.get());
  pairFilter_ = std::make_unique<PairFilter>(*this);
  // Installed before any object is added, so no pair forms without passing PairWanted.
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(pairFilter_.get());
  // Sleeping and static objects keep their bounds; Sync refreshes the ones it moves.
  dynamics_->setForceUpdateAllAabbs(false);
  dynamics_->setGravity(ToBt(system_.gravity));
  layerMatrixVersion_ = system_.layerMatrixVersion();
}

// Joints leave first because a constraint refers to its bodies, and bodies go before the colliders
// whose shapes they may use. The back pointers are cleared so that a surviving component holds no
// pointer into freed memory.
PhysicsWorld::~PhysicsWorld() {
  // Components outliving the world (the scene is going) simply leave it.
  for (auto& joint : joints_) {
    RemoveJointConstraint(*joint);
    joint->joint->world_ = nullptr;
    joint->joint->entry_ = nullptr;
  }
  for (auto& body : bodies_) {
    if (body->body) dynamics_->removeRigidBody(body->body.get());
    body->rigidbody->world_ = nullptr;
    body->rigidbody->entry_ = nullptr;
  }
  for (auto& entry : colliders_) {
    if (entry->object) dynamics_->removeCollisionObject(entry->object.get());
    entry->collider->world_ = nullptr;
    entry->collider->entry_ = nullptr;
  }
  joints_.clear();
  bodies_.clear();
  colliders_.clear();
}

void PhysicsWorld::AddCollider(Collider& collider) {
  auto entry = std::make_unique<ColliderEntry>();
  entry->collider = &collider;
  entry->mover = dynamic_cast<CharacterController*>(&collider);
  entry->serial = system_.NextSerial();
  entry->stamp = ~uint64_t(0);
  collider.world_ = this;
  collider.entry_ = entry.get();
  colliders_.push_back(std::move(entry));
  topologyChanged_ = structureChanged_ = true;
}

// The lookup must come before entry_ is cleared, since it searches by that pointer, and Detach
// needs the entry alive, so erasing comes last.
void PhysicsWorld::RemoveCollider(Collider& collider) {
  auto it = FindEntry(colliders_, collider.entry_);
  collider.world_ = nullptr;
  collider.entry_ = nullptr;
  if (it == colliders_.end()) return;
  Detach(**it);
  colliders_.erase(it);
  topologyChanged_ = structureChanged_ = true;
}

void PhysicsWorld::AddBody(Rigidbody& rigidbody) {
  auto entry = std::make_unique<BodyEntry>();
  entry->rigidbody = &rigidbody;
  entry->serial = system_.NextSerial();
  entry->kinematic = rigidbody.isKinematic;
  rigidbody.world_ = this;
  rigidbody.entry_ = entry.get();
  bodies_.push_back(std::move(entry));
  topologyChanged_ = structureChanged_ = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& rigidbody) {
  auto it = FindEntry(bodies_, rigidbody.entry_);
  // The Bullet body is destroyed with its entry below, so its current velocity is saved in the
  // component first.
  if (it != bodies_.end() && (*it)->body) rigidbody.velocity_ = FromBt((*it)->body->getLinearVelocity());
  rigidbody.world_ = nullptr;
  rigidbody.entry_ = nullptr;
  if (it == bodies_.end()) return;
  BodyEntry& body = **it;
  // A constraint refers to its Bullet bodies, so joints must go before the body does.
  DropJointsOf(body);
  if (body.body) dynamics_->removeRigidBody(body.body.get());
  // Its solid colliders become static (or join another body) at the next sync.
  for (ColliderEntry* part : body.parts) {
    part->body = nullptr;
    part->attached = nullptr;
    part->built = false;
  }
  bodies_.erase(it);
  topologyChanged_ = structureChanged_ = true;
}

void PhysicsWorld::AddJoint(HingeJoint& joint) {
  auto entry = std::make_unique<JointEntry>();
  entry->joint = &joint;
  joint.world_ = this;
  joint.entry_ = entry.get();
  joints_.push_back(std::move(entry));
  // A joint does not change which collider belongs to which body, so attachments need not be
  // resolved again.
  structureChanged_ = true;
}

void PhysicsWorld::RemoveJoint(HingeJoint& joint) {
  auto it = FindEntry(joints_, joint.entry_);
  joint.world_ = nullptr;
  joint.entry_ = nullptr;
  if (it == joints_.end()) return;
  RemoveJointConstraint(**it);
  joints_.erase(it);
}

// Only collects: moving a component to another world here would change the lists being walked.
std::vector<Component*> PhysicsWorld::Strays() const {
  std::vector<Component*> strays;
  auto check = [&](Component* c) {
    if (&c->gameObject().scene() != &scene_) strays.push_back(c);
  };
  for (const auto& e : colliders_) check(e->collider);
  for (const auto& b : bodies_) check(b->rigidbody);
  for (const auto& j : joints_) check(j->joint);
  return strays;
}

// Compares only the flag and the frame number, so a transform moved after this frame's sync does
// not cause another one.
void PhysicsWorld::SyncIfStale() {
  if (structureChanged_ || lastSyncFrame_ != Time::frameCount()) Sync();
}

void PhysicsWorld::Step(float dt) {
  Sync();
  ApplyPendingVelocityChanges();
  // Taken after the queued changes and before the solver, so contacts can report the speed at
  // which the two sides met.
  for (auto& b : bodies_)
    b->preStepVelocity = b->kinematic || !b->body ? Vector3::zero() : FromBt(b->body->getLinearVelocity());
  // One step of exactly dt: the engine already runs a fixed-step accumulator.
  dynamics_->stepSimulation(dt, 0);
  WriteBackDynamicBodies();
  CollectEvents();
}

void PhysicsWorld::ApplyPendingVelocityChanges() {
  for (auto& b : bodies_) {
    Vector3 change = b->rigidbody->pendingVelocityChange_;
    // Cleared before the checks below, so a change queued on a kinematic body is dropped and does
    // not act later when the body turns dynamic.
    b->rigidbody->pendingVelocityChange_ = Vector3::zero();
    if (b->kinematic || !b->body || change.sqrMagnitude() == 0.0f) continue;
    b->body->setLinearVelocity(b->body->getLinearVelocity() + ToBt(change));
    // Setting a velocity does not wake a sleeping body. Zero changes were skipped above, so
    // resting bodies stay asleep.
    b->body->activate(true);
  }
}

void PhysicsWorld::WriteBackDynamicBodies() {
  for (auto& b : bodies_) {
    if (b->kinematic || !b->body || !b->body->isActive()) continue;
    // Bullet's pose is the object's pose times centre, so the inverse recovers the object's. With
    // an unrotated body at height 5 and a centre 1 above the origin, the object goes to height 4.
    btTransform pose = b->body->getWorldTransform() * b->centre.inverse();
    Transform& t = b->rigidbody->transform();
    t.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
    // Read after the write, so that the next sync does not take this move for a teleport made by
    // the game.
    b->stamp = t.changeStamp();
  }
}

void PhysicsWorld::SweepFastMotion(BodyEntry& b) {
  btRigidBody& body = *b.body;
  if (b.compound || b.parts.empty()) {
    body.setCcdMotionThreshold(0);  // off: Bullet cannot sweep these
    return;
  }
  // A step longer than half the body's thinnest size is swept with a sphere that fits inside it,
  // so small fast things stop at walls and floors instead of passing through.
  btVector3 low, high;
  body.getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
  btVector3 half = (high - low) * 0.5f;
  btScalar thinnest = std::min({half.x(), half.y(), half.z()});
  // For a box of 0.2 x 1 x 2 the half sizes are 0.1, 0.5 and 1: the threshold is 0.1 and the
  // sphere's radius 0.08. With a step of 0.02 s, sweeping starts above 5 units per second.
  body.setCcdMotionThreshold(thinnest);
  body.setCcdSweptSphereRadius(thinnest * 0.8f);
}

void PhysicsWorld::AddObject(btCollisionObject& object) {
  // Every object gets the same group and a full mask, so Bullet's own static and kinematic groups
  // exclude nothing and PairWanted decides.
  dynamics_->addCollisionObject(&object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  ++addedSinceOptimize_;
}

void PhysicsWorld::AddRigidBodyObject(btRigidBody& body) {
  dynamics_->addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  ++addedSinceOptimize_;
}

void PhysicsWorld::RemoveObject(btCollisionObject& object) {
  // An object that was never added has no broadphase handle and is left alone.
  if (object.getBroadphaseHandle()) dynamics_->removeCollisionObject(&object);
}

// Maps a Bullet hit to a collider's entry, or null if there is none to report. The child index
// matters only for compound bodies: with three children, 0 to 2 are valid and -1 gives null.
ColliderEntry* PhysicsWorld::Resolve(const btCollisionObject* object, int childIndex) const {
  if (object->getUserIndex() == kOwnedByCollider) return static_cast<ColliderEntry*>(object->getUserPointer());
  if (object->getUserIndex() != kOwnedByBody) return nullptr;
  auto* body = static_cast<const BodyEntry*>(object->getUserPointer());
  // A body of one part has no compound child to name.
  if (!body->compound && body->children.size() == 1) childIndex = 0;
  if (childIndex < 0 || childIndex >= int(body->children.size())) return nullptr;
  Collider* collider = body->children[childIndex].Get();
  // A part that left since the last rebuild is gone for queries and contacts.
  if (!collider || collider->world_ != this) return nullptr;
  return collider->entry_;
}

// A trigger needs one moving side, while a solid pair needs a dynamic one. So a static trigger
// meets the capsule mover, but the mover and a static wall form no pair here, nor do two kinematic
// bodies.
bool PhysicsWorld::PairWanted(const btCollisionObject* a, const btCollisionObject* b) const {
  Side sa = Describe(a), sb = Describe(b);
  if (!system_.LayersCollide(sa.layer, sb.layer)) return false;
  // The null test matters: two static colliders both have no body and must not count as parts of
  // the same one.
  if (sa.body && sa.body == sb.body) return false;  // parts of one body
  if (sa.trigger || sb.trigger) return sa.moves || sb.moves;
  return sa.dynamic || sb.dynamic;
}

}  // namespace platform
