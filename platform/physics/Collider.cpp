#include "platform/physics/Collider.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/ColliderShapes.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

namespace {
constexpr float kSmallestSize = 0.001f;
}

Collider::~Collider() {
  if (world_) world_->RemoveCollider(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  for (Transform* t = &transform(); t; t = t->parent())
    for (Rigidbody* body : t->gameObject().GetComponents<Rigidbody>())
      if (body->enabled()) return body;
  return nullptr;
}

void Collider::AppendTriangles(std::vector<Vector3>& out) {
  bool upright = dynamic_cast<CharacterController*>(this) != nullptr;
  physics_detail::AppendShapeTriangles(physics_detail::ScaledGeometry(Geometry(), transform().lossyScale()),
                                       physics_detail::ShapePose(*this, upright), out);
}

void Collider::OnEnable() {
  if (!world_) gameObject().scene().Extension<PhysicsWorld>().AddCollider(*this);
}

void Collider::OnDisable() {
  if (world_) world_->RemoveCollider(*this);
}

float Collider::CheckedSize(float value, const char* what) {
  if (value > 0.0f && std::isfinite(value)) return value;
  Debug::LogWarning(DemangledName(typeid(*this)) + " on '" + name() + "': " + what + " " + std::to_string(value) +
                    " must be positive; clamped to " + std::to_string(kSmallestSize));
  return kSmallestSize;
}

}  // namespace platform
