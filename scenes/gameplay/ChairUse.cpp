/*
 * Sits the player down or stands them up by seated_; the "Unhide" button can only end sitting,
 * never start it.
 */
#include "scenes/gameplay/ChairUse.h"

#include "care/ChairSit.h"
#include "platform/core/Input.h"

namespace scenes {

void ChairUse::Toggle() {
  game::ChairSit* c = chair.Get();
  if (!c || c->PlayerStanding) return;
  if (seated_) {
    c->Stand();
  } else {
    c->sit();
  }
  seated_ = !seated_;
}

void ChairUse::Update() {
  if (seated_ && platform::Input::GetButtonDown("Unhide")) Toggle();
}

}  // namespace scenes
