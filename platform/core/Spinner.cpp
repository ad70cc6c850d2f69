/*
 * Turns the object each frame by the subclass's rate times delta time.
 */
#include "platform/core/Spinner.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace platform {

void Spinner::Update() { transform().Rotate(DegreesPerSecond() * Time::deltaTime()); }

}  // namespace platform
