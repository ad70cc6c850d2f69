#pragma once
// One scene's physics on Bullet: the collision objects and bodies of the registered components,
// kept in line with the components and their transforms, stepped at fixed steps and queried.
// Only the physics module's own files include this header (it pulls in Bullet).
#include <btBulletDynamicsCommon.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"

namespace platform {

class CharacterController;
class HingeJoint;
class PhysicsSystem;
class Rigidbody;

namespace physics_detail {

struct BodyEntry;

// What a Bullet object's user index says its user pointer is.
enum OwnerKind : int { kOwnedByCollider = 1, kOwnedByBody = 2 };

struct ColliderEntry {
  Collider* collider = nullptr;
  CharacterController* mover = nullptr;  // set for the capsule mover
  uint64_t serial = 0;
  bool built = false;
  ColliderGeometry fields;    // the collider's own fields at the last check
  ColliderGeometry geometry;  // as built, scale applied
  Vector3 scale;
  std::unique_ptr<btCollisionShape> shape;
  // Standalone object: static and trigger colliders and the mover. Solid colliders attached to
  // a body are children of its compound shape instead.
  std::unique_ptr<btCollisionObject> object;
  BodyEntry* body = nullptr;
  Rigidbody* attached = nullptr;
  bool trigger = false;
  int layer = 0;
  uint64_t stamp = 0;  // transform change stamp at the last sync
  bool poseRefused = false;  // its transform is non-finite or far out; Bullet keeps the last pose
  btTransform localInBody = btTransform::getIdentity();
};

struct BodyEntry {
  Rigidbody* rigidbody = nullptr;
  uint64_t serial = 0;
  std::vector<ColliderEntry*> parts;
  // Compound children in order, as handles: a part may go away before the next rebuild.
  std::vector<Ref<Collider>> children;
  std::vector<std::unique_ptr<btCollisionShape>> retiredShapes;  // kept until the rebuild
  std::unique_ptr<btCompoundShape> compound;  // none for a body of one convex part
  // Where Bullet's body sits in the object's frame: that one part's pose, else the object's origin.
  btTransform centre = btTransform::getIdentity();
  btEmptyShape empty;  // the shape of a body without solid colliders
  std::unique_ptr<btRigidBody> body;
  bool dirty = true;  // parts changed: rebuild the compound and re-add the body
  bool kinematic = false;
  int layer = -1;
  float mass = 0.0f;
  bool gravity = true;
  bool freezeRotation = false;
  float drag = -1.0f, angularDrag = -1.0f;
  uint64_t stamp = 0;        // transform change stamp after the last write or sync
  bool poseRefused = false;  // as for a collider
  Vector3 preStepVelocity;   // for the speed of contacts that begin in a step
};

struct JointEntry {
  HingeJoint* joint = nullptr;
  std::unique_ptr<btHingeConstraint> constraint;
  BodyEntry* bodyA = nullptr;
  BodyEntry* bodyB = nullptr;
  bool frameKnown = false;
  // In the objects' frames (see BodyEntry::centre); frameInB is in the world without a connected body.
  btTransform frameInA, frameInB;
  bool warned = false;
};

// Two colliders, by serial, smaller first.
using PairKey = std::pair<uint64_t, uint64_t>;

}  // namespace physics_detail

// A callback due after a step, seen from `a`; the system mirrors it for `b`.
struct PhysicsEvent {
  enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
  Kind kind;
  Ref<Collider> a, b;
  Vector3 relativeVelocity;            // b's velocity minus a's
  std::vector<ContactPoint> contacts;  // normals from b towards a
};

// What a query accepts.
struct QueryFilter {
  LayerMask mask = Physics::kDefaultRaycastLayers;
  bool hitTriggers = false;
};

struct SweepHit {
  float distance = 0.0f;
  Vector3 point, normal;
  Collider* collider = nullptr;
};

class PhysicsWorld : public SceneExtension {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;

  Scene& scene() const { return scene_; }
  PhysicsSystem& system() const { return system_; }

  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);
  void AddJoint(HingeJoint& joint);
  void RemoveJoint(HingeJoint& joint);
  // Components whose object moved to another scene since they joined.
  std::vector<Component*> Strays() const;

  // Brings Bullet in line with the components and transforms: static and kinematic colliders
  // follow their transforms, dynamic bodies moved directly are teleported.
  void Sync();
  // Sync unless done this frame with nothing added or removed since.
  void SyncIfStale();
  void Step(float dt);
  std::vector<PhysicsEvent> TakeEvents() { return std::move(events_); }

  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, const QueryFilter& filter,
               RaycastHit& hit);
  bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                  const QueryFilter& filter, RaycastHit& hit);
  void OverlapSphere(const Vector3& center, float radius, const QueryFilter& filter, std::vector<Collider*>& out);
  void AppendDebugLines(std::vector<Vector3>& out);

  // Capsule mover support (CharacterController).
  // Rebuilds the mover's capsule if its sizes changed and returns it.
  const btConvexShape& MoverShape(CharacterController& mover);
  // Places the mover's collision object with its capsule centre at `center`.
  void PlaceMover(CharacterController& mover, const Vector3& center);
  // The nearest solid collider the mover's capsule meets going from `from` to `to`.
  bool SweepMover(CharacterController& mover, const Vector3& from, const Vector3& to, SweepHit& hit);
  // The first solid collider a ray meets, as the mover sees them.
  bool RayMover(CharacterController& mover, const Vector3& from, const Vector3& to, SweepHit& hit);
  // How far to move the capsule at `center` to leave the solid colliders it overlaps.
  Vector3 MoverPenetration(CharacterController& mover, const Vector3& center);

  // Used by the Bullet callbacks of this module.
  physics_detail::ColliderEntry* Resolve(const btCollisionObject* object, int childIndex) const;
  bool PairWanted(const btCollisionObject* a, const btCollisionObject* b) const;
  bool MoverBlockedBy(const physics_detail::ColliderEntry& mover, const physics_detail::ColliderEntry& other) const;
  bool QueryAccepts(const physics_detail::ColliderEntry& entry, const QueryFilter& filter) const;

 private:
  using ColliderEntry = physics_detail::ColliderEntry;
  using BodyEntry = physics_detail::BodyEntry;
  using JointEntry = physics_detail::JointEntry;
  struct OverlapRecord {
    Ref<Collider> a, b;
  };
  struct ContactRecord {
    Ref<Collider> a, b;
    Vector3 relativeVelocity;
    std::vector<ContactPoint> contacts;
  };

  // Sync, per kind (PhysicsWorldSync.cpp).
  void SyncCollider(ColliderEntry& entry, bool topologyChanged);
  void SyncBody(BodyEntry& body);
  void SyncJoint(JointEntry& joint);
  void Detach(ColliderEntry& entry);
  void Attach(ColliderEntry& entry);
  bool RebuildShape(ColliderEntry& entry, const Vector3& scale);
  void PlaceStandalone(ColliderEntry& entry);
  void RebuildBody(BodyEntry& body);
  void ConfigureBody(BodyEntry& body);
  void SweepFastMotion(BodyEntry& body);
  void SwitchKinematic(BodyEntry& body);
  void TakeTransform(BodyEntry& body);
  // The body's transform as a pose, or the last one Bullet had when it is non-finite or far out.
  btTransform AdmittedBodyPose(BodyEntry& body);
  void DropJointsOf(BodyEntry& body);
  void RemoveJointConstraint(JointEntry& joint);
  void RefilterIfLayersChanged();
  void AddObject(btCollisionObject& object);
  void AddRigidBodyObject(btRigidBody& body);
  void RemoveObject(btCollisionObject& object);

  // Stepping and events (PhysicsWorld.cpp, PhysicsWorldEvents.cpp).
  void ApplyPendingVelocityChanges();
  void WriteBackDynamicBodies();
  void CollectEvents();
  Vector3 VelocityOf(const ColliderEntry& entry) const;
  bool TriggerPairCounts(const ColliderEntry& a, const ColliderEntry& b) const;
  bool ContactPairCounts(const ColliderEntry& a, const ColliderEntry& b) const;

  Scene& scene_;
  PhysicsSystem& system_;
  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btOverlapFilterCallback> pairFilter_;  // outlives the world that uses it
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;

  std::vector<std::unique_ptr<ColliderEntry>> colliders_;  // in order of joining
  std::vector<std::unique_ptr<BodyEntry>> bodies_;
  std::vector<std::unique_ptr<JointEntry>> joints_;
  bool topologyChanged_ = true;  // colliders or bodies joined or left: re-resolve attachments
  bool structureChanged_ = true;
  int64_t lastSyncFrame_ = -1;
  uint64_t layerMatrixVersion_ = 0;
  int addedSinceOptimize_ = 0;

  std::map<physics_detail::PairKey, OverlapRecord> overlaps_;
  std::map<physics_detail::PairKey, ContactRecord> contacts_;
  std::vector<PhysicsEvent> events_;
};

}  // namespace platform
