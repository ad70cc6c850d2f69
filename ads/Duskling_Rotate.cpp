/*
 * Each frame turns by rate times frame time, so speed ignores frame rate.
 */
#include "ads/Duskling_Rotate.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace game {

void Duskling_Rotate::Update() { transform().Rotate(platform::Vector3(X, Y, Z) * platform::Time::deltaTime()); }

}  // namespace game
