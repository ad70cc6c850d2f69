#include "care/HeldPose.h"

#include "platform/core/Transform.h"

namespace game {

using namespace platform;

void HeldPose::LateUpdate() {
  Transform* figure = transform().Find("Figure");
  if (!figure) return;
  bool held = arms && transform().parent() == arms.Get();
  Vector3 scale = held ? Vector3(heldScale, heldScale, heldScale) : Vector3::one();
  Vector3 offset = held ? heldOffset : Vector3::zero();
  // Set only on a change: a touched transform is redrawn and re-synced.
  if (Vector3::Distance(figure->localScale(), scale) > 1e-5f) figure->SetLocalScale(scale);
  if (Vector3::Distance(figure->localPosition(), offset) > 1e-5f) figure->SetLocalPosition(offset);
}

}  // namespace game
