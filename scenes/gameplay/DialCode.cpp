/*
 * Compares dial and code every frame; opened_ limits the UnlockDoor call to one.
 */
#include "scenes/gameplay/DialCode.h"

#include "interaction/Door.h"
#include "interaction/NumberLock.h"

namespace scenes {

void DialCode::Update() {
  if (opened_ || !dial || !door) return;
  if (dial->CurrentNumber != code || !door->locked) return;
  opened_ = true;
  door->UnlockDoor();
}

}  // namespace scenes
