/*
 * Steps the physics worlds of the loaded scenes and passes what happened on to components.
 * FixedStep first moves strays into the world of their object's present scene, then steps all the
 * worlds, and only then delivers the gathered events, so callbacks run between steps and not
 * during one. EarlyUpdate turns a mouse press into a raycast and sends OnMouseDown to the object
 * it hits. Callbacks may destroy objects, so delivery holds its targets through Ref and checks
 * them again before use.
 */
#include "platform/physics/PhysicsSystem.h"

#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Lifecycle.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

namespace {

// Calls `hook` on every component of an active object, over the components it had when the
// call began.
template <class Hook>
void SendTo(GameObject& object, const Hook& hook) {
  // Checked once, before the first hook: a hook that deactivates the object does not keep the
  // remaining components from being called.
  if (!object.activeInHierarchy()) return;
  std::vector<Ref<Component>> components;
  // Hooks may add or destroy components, so the loop runs over a copy; a component destroyed by an
  // earlier hook yields null and is skipped.
  for (const auto& c : object.components()) components.emplace_back(c.get());
  for (Ref<Component>& ref : components)
    if (Component* c = ref.Get()) Lifecycle::Guard([&] { hook(*c); });
}

// A collider's callbacks reach its own object and the object of the body it moves with.
template <class Hook>
void Notify(Collider& self, const Hook& hook) {
  // Both targets are settled before a hook runs, since a hook may destroy either object or change
  // which body the collider moves with. When the body sits on the collider's own object,
  // bodyObject stays empty, so that object is not told twice.
  Ref<GameObject> own(&self.gameObject());
  Rigidbody* body = self.attachedRigidbody();
  Ref<GameObject> bodyObject(body && &body->gameObject() != &self.gameObject() ? &body->gameObject() : nullptr);
  if (GameObject* o = own.Get()) SendTo(*o, hook);
  if (GameObject* o = bodyObject.Get()) SendTo(*o, hook);
}

Collision Seen(Collider& other, const Vector3& relativeVelocity, std::vector<ContactPoint> contacts) {
  Collision c;
  c.collider = &other;
  c.gameObject = &other.gameObject();
  c.rigidbody = other.attachedRigidbody();
  c.transform = c.rigidbody ? &c.rigidbody->transform() : &other.transform();
  c.relativeVelocity = relativeVelocity;
  c.contacts = std::move(contacts);
  return c;
}

void Deliver(const PhysicsEvent& e) {
  using Kind = PhysicsEvent::Kind;
  Collider* a = e.a.Get();
  Collider* b = e.b.Get();
  if (!a || !b) return;  // destroyed meanwhile
  switch (e.kind) {
    case Kind::TriggerEnter:
      Notify(*a, [&](Component& c) { c.OnTriggerEnter(*b); });
      // The callbacks on a's side may have destroyed either collider, so both are checked again
      // before b's side is told.
      if (e.b && e.a) Notify(*b, [&](Component& c) { c.OnTriggerEnter(*a); });
      break;
    case Kind::TriggerStay:
      Notify(*a, [&](Component& c) { c.OnTriggerStay(*b); });
      if (e.b && e.a) Notify(*b, [&](Component& c) { c.OnTriggerStay(*a); });
      break;
    case Kind::TriggerExit:
      Notify(*a, [&](Component& c) { c.OnTriggerExit(*b); });
      if (e.b && e.a) Notify(*b, [&](Component& c) { c.OnTriggerExit(*a); });
      break;
    case Kind::CollisionEnter: {
      // The event's velocity and normals are taken as a sees them, so they pass unchanged into the
      // Collision that describes b.
      Collision toA = Seen(*b, e.relativeVelocity, e.contacts);
      Notify(*a, [&](Component& c) { c.OnCollisionEnter(toA); });
      if (!e.b || !e.a) break;
      std::vector<ContactPoint> flipped = e.contacts;
      // For b the view is reversed: a normal of (0, 1, 0) becomes (0, -1, 0), and the relative
      // velocity is negated likewise.
      for (ContactPoint& p : flipped) p.normal = -p.normal;
      Collision toB = Seen(*a, -e.relativeVelocity, std::move(flipped));
      Notify(*b, [&](Component& c) { c.OnCollisionEnter(toB); });
      break;
    }
  }
}

// Moves a component into the world of the scene its object lives in now.
void Rejoin(PhysicsWorld& from, Component& component) {
  PhysicsWorld& to = component.gameObject().scene().Extension<PhysicsWorld>();
  if (auto* collider = dynamic_cast<Collider*>(&component)) {
    // A collider has room for one world and one entry, so it must leave the old world before it
    // joins the new one; the same order is kept for bodies and joints.
    from.RemoveCollider(*collider);
    to.AddCollider(*collider);
  } else if (auto* body = dynamic_cast<Rigidbody*>(&component)) {
    from.RemoveBody(*body);
    to.AddBody(*body);
  } else if (auto* joint = dynamic_cast<HingeJoint*>(&component)) {
    from.RemoveJoint(*joint);
    to.AddJoint(*joint);
  }
}

}  // namespace

PhysicsSystem::PhysicsSystem(Engine& engine) : engine_(engine) {}
PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem& PhysicsSystem::Get() { return Engine::Current().System<PhysicsSystem>(); }

void PhysicsSystem::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
    Debug::LogWarning("Physics: layers " + std::to_string(layer1) + " and " + std::to_string(layer2) +
                      " are not both in 0..31");
    return;
  }
  unsigned bit1 = 1u << layer1, bit2 = 1u << layer2;
  // Both rows are written to keep the matrix symmetric: ignoring layers 3 and 5 sets bit 5 in row
  // 3 and bit 3 in row 5, so LayersCollide gives the same answer in either order.
  if (ignore) {
    ignoredLayers_[layer1] |= bit2;
    ignoredLayers_[layer2] |= bit1;
  } else {
    ignoredLayers_[layer1] &= ~bit2;
    ignoredLayers_[layer2] &= ~bit1;
  }
  // Goes up on each call with valid layers, even if the bits were already as asked.
  ++layerMatrixVersion_;
}

bool PhysicsSystem::LayersCollide(int layer1, int layer2) const {
  // Shifting by a number outside 0..31 would be undefined, so such layers are answered here and
  // count as colliding.
  if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return true;
  return ((ignoredLayers_[layer1] >> layer2) & 1u) == 0;
}

void PhysicsSystem::EarlyUpdate() { CastTap(); }

void PhysicsSystem::CastTap() {
  InputState& input = engine_.input();
  // A press that something else has already taken does not reach the scene.
  if (!input.GetMouseButtonDown(0) || input.pointerPressTaken) return;
  Camera* camera = Camera::main();
  if (!camera) return;
  Vector2 pointer = input.pointerPosition();
  Ray ray = camera->ScreenPointToRay(Vector3(pointer.x, pointer.y, 0.0f));
  RaycastHit hit;
  // Leaves out layers the camera does not draw as well as the Ignore Raycast layer, and reaches no
  // further than the far clip plane. Trigger colliders can be tapped whatever queriesHitTriggers
  // says.
  if (!Physics::Raycast(ray, hit, camera->farClipPlane, camera->cullingMask & Physics::kDefaultRaycastLayers,
                        QueryTriggerInteraction::Collide))
    return;
  // Unlike Notify, this tells the collider's own object alone, not the object of the body it moves
  // with.
  SendTo(hit.collider->gameObject(), [](Component& c) { c.OnMouseDown(); });
}

void PhysicsSystem::FixedStep(float dt) {
  std::vector<PhysicsWorld*> worlds;
  for (Scene* scene : engine_.scenes().LoadedScenes())
    if (auto* world = scene->FindExtension<PhysicsWorld>()) {
      // Done before stepping, so that a component is not simulated in a scene its object has left.
      MoveStraysOut(*world);
      worlds.push_back(world);
    }
  for (PhysicsWorld* world : worlds) world->Step(dt);
  // Events are moved out of all the worlds before the first is delivered, so callbacks that
  // enable, disable or destroy colliders do not disturb a list being read.
  std::vector<PhysicsEvent> events;
  for (PhysicsWorld* world : worlds)
    for (PhysicsEvent& e : world->TakeEvents()) events.push_back(std::move(e));
  for (const PhysicsEvent& e : events) Deliver(e);
}

void PhysicsSystem::OnSceneUnloading(Scene& scene) {
  // Components whose objects now live in another scene outlast this one, so they are moved out
  // before its world goes.
  if (auto* world = scene.FindExtension<PhysicsWorld>()) MoveStraysOut(*world);
}

void PhysicsSystem::MoveStraysOut(PhysicsWorld& world) {
  for (Component* stray : world.Strays()) Rejoin(world, *stray);
}

}  // namespace platform
