/*
 * Turns the object by elapsed time: weight 1 at speed 90 gives 1.5 degrees in 1/60 s.
 */
#include "frontend/Rotate.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace game {

void Rotate::Update() { transform().Rotate(rotate * speed * platform::Time::deltaTime()); }

}  // namespace game
