/*
 * Scales the per-second angles by frame time, so turning speed doesn't follow frame rate.
 */
#include "toolkit/Toolkit_Rotate.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace game {

using namespace platform;

void Toolkit_Rotate::Update() { transform().Rotate(Vector3(X, Y, Z) * Time::deltaTime()); }

}  // namespace game
