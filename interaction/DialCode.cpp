#include "interaction/DialCode.h"

#include "interaction/Door.h"
#include "interaction/NumberLock.h"

namespace game {

void DialCode::Update() {
  if (opened_ || !dial || !door) return;
  if (dial->CurrentNumber != code || door->locksCount <= 0) return;
  opened_ = true;
  --door->locksCount;
  door->UpdateState();
  door->UnlockDoor();  // the click of the lock
}

}  // namespace game
