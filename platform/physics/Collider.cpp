/*
 * Puts a collider into its scene's physics world on enable and takes it out on disable or
 * destruction, with world_ showing whether it is in one.
 */
#include "platform/physics/Collider.h"

#include <fmt/format.h>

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
  // The walk starts at the collider's own object and passes over disabled bodies, so a collider
  // beneath a disabled Rigidbody can still move with an enabled one higher up.
  for (Transform* t = &transform(); t; t = t->parent())
    if (Rigidbody* body = t->gameObject().GetComponent<Rigidbody>(); body && body->enabled()) return body;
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
  // NaN fails the comparison and infinity fails isfinite, so both are clamped just as zero and
  // negative sizes are.
  if (value > 0.0f && std::isfinite(value)) return value;
  std::string type = DemangledName(typeid(*this));
  // Keeps what follows the last colon: "platform::Collider" becomes "Collider".
  type = type.substr(type.rfind(':') == std::string::npos ? 0 : type.rfind(':') + 1);
  Debug::LogWarning(fmt::format("{} on '{}': {} {} must be positive; clamped to {}", type, name(), what, value, kSmallestSize));
  return kSmallestSize;
}

}  // namespace platform
