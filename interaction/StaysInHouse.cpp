#include "interaction/StaysInHouse.h"

#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"

namespace game {

using namespace platform;

namespace {
// Slower than this a thing is lying still, or as good as.
constexpr float kRestingSpeed = 0.05f;
}  // namespace

void StaysInHouse::Start() {
  // Where it was authored is its first resting place.
  restPosition = transform().position();
  restRotation = transform().rotation();
}

void StaysInHouse::Update() {
  Rigidbody* body = GetComponent<Rigidbody>();
  // Carried or put in place: the hand or the place decides where it is.
  if (!body || body->isKinematic) return;
  Vector3 at = transform().position();
  if (!Inside(at)) {
    ReturnToRest();
    return;
  }
  if (body->IsSleeping() || body->velocity().magnitude() < kRestingSpeed) {
    restPosition = at;
    restRotation = transform().rotation();
  }
}

bool StaysInHouse::Inside(const Vector3& point) const {
  return point.x >= houseMin.x && point.x <= houseMax.x && point.y >= houseMin.y && point.y <= houseMax.y &&
         point.z >= houseMin.z && point.z <= houseMax.z;
}

void StaysInHouse::ReturnToRest() {
  Debug::LogWarning(name() + " left the house at (" + ToString(transform().position()) + "); put back at (" +
                    ToString(restPosition) + ") where it last lay");
  transform().SetPositionAndRotation(restPosition, restRotation);
  GetComponent<Rigidbody>()->SetVelocity(Vector3::zero());
}

}  // namespace game
