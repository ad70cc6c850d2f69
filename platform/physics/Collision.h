#pragma once
// What a component learns when a contact begins (Component::OnCollisionEnter).
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
  Vector3 point;
  Vector3 normal;  // points from the other collider towards the receiver
  float separation = 0.0f;
};

// Seen from the receiver: the fields name the other side of the contact. The pointers are valid
// during the callback.
struct Collision {
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  Rigidbody* rigidbody = nullptr;
  Transform* transform = nullptr;
  // Velocity of the other side minus the receiver's, as the two met (before the contact
  // pushed them apart). Its length is the contact speed.
  Vector3 relativeVelocity;
  std::vector<ContactPoint> contacts;
};

}  // namespace platform
