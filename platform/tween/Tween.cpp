/*
 * A thin front for the tween system: the free functions start an entry there and wrap its id in a
 * handle, whose methods later look the entry up by that id. Starting goes through Current(), which
 * creates the system when needed; the other calls use Find() and quietly do nothing when there is
 * no engine or no tween system.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/TweenSystem.h"

namespace platform {

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (TweenSystem* system = TweenSystem::Find()) system->SetEase(id_, ease);
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  if (TweenSystem* system = TweenSystem::Find()) system->SetOnComplete(id_, std::move(callback));
  return *this;
}

void TweenHandle::Kill() {
  if (TweenSystem* system = TweenSystem::Find()) system->Kill(id_);
}

// A default handle holds id 0, which the system never gives out because its ids start at 1, so it
// reads as inactive.
bool TweenHandle::IsActive() const {
  TweenSystem* system = TweenSystem::Find();
  return system && system->IsActive(id_);
}

namespace Tween {
using Property = TweenSystem::Property;

TweenHandle LocalMove(Transform& target, const Vector3& to, float seconds) {
  return TweenHandle(TweenSystem::Current().StartMove(target, Property::LocalPosition, to, seconds));
}

TweenHandle Move(Transform& target, const Vector3& to, float seconds) {
  return TweenHandle(TweenSystem::Current().StartMove(target, Property::Position, to, seconds));
}

// The angles become a quaternion here, so whole turns are lost: 370 degrees turns to the same
// rotation as 10.
TweenHandle LocalRotate(Transform& target, const Vector3& eulerDegrees, float seconds) {
  return TweenHandle(TweenSystem::Current().StartRotate(target, Property::LocalRotation, Quaternion::Euler(eulerDegrees), seconds));
}

TweenHandle Rotate(Transform& target, const Vector3& eulerDegrees, float seconds) {
  return TweenHandle(TweenSystem::Current().StartRotate(target, Property::Rotation, Quaternion::Euler(eulerDegrees), seconds));
}

int Kill(Transform& target) {
  TweenSystem* system = TweenSystem::Find();
  return system ? system->KillAll(target) : 0;
}
}  // namespace Tween

}  // namespace platform
