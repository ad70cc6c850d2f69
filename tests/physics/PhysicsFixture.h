#pragma once
// Small scenes for the physics suite: boxes, bodies and a capsule mover on a floor.
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace physics_test {

using namespace platform;

inline BoxCollider& AddBox(Scene& scene, const std::string& name, const Vector3& position, const Vector3& size,
                           int layer = 0) {
  GameObject& object = scene.CreateObject(name);
  object.layer = layer;
  object.transform().SetPosition(position);
  BoxCollider& box = object.AddComponent<BoxCollider>();
  box.size = size;
  return box;
}

// A 40 x 40 floor whose top is at y = 0.
inline BoxCollider& AddFloor(Scene& scene) { return AddBox(scene, "Floor", {0, -0.5f, 0}, {40, 1, 40}); }

inline Rigidbody& AddBall(Scene& scene, const std::string& name, const Vector3& position, float radius = 0.25f) {
  GameObject& object = scene.CreateObject(name);
  object.transform().SetPosition(position);
  object.AddComponent<SphereCollider>().radius = radius;
  return object.AddComponent<Rigidbody>();
}

// A mover of height 2 and radius 0.5 whose base touches y = `ground`.
inline CharacterController& AddMover(Scene& scene, const Vector3& base) {
  GameObject& object = scene.CreateObject("Player");
  object.tag = "Player";
  object.transform().SetPosition(base + Vector3(0, 1.01f, 0));
  return object.AddComponent<CharacterController>();
}

inline float Base(const CharacterController& mover) {
  return mover.transform().position().y + mover.center.y - mover.height * 0.5f;
}

}  // namespace physics_test
