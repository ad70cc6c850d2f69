#include "care/ChairUse.h"

#include "care/ChairSit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "player/PlayerController.h"

namespace game {

namespace {
// Seated, the sitter looks around but does not walk off the chair.
void HoldStill(ChairSit& chair, bool still) {
  if (platform::GameObject* body = chair.Player.Get())
    if (PlayerController* player = body->GetComponent<PlayerController>()) player->lockedMovement = still;
}
}  // namespace

void ChairUse::Toggle() {
  ChairSit* c = chair.Get();
  // Not while a glide is under way: sitting and standing would pull the body two ways at once.
  if (!c || c->PlayerStanding || c->PlayerSITTING) return;
  if (seated_) {
    c->Stand();
  } else {
    c->sit();
  }
  seated_ = !seated_;
  HoldStill(*c, seated_);
}

void ChairUse::Update() {
  if (seated_ && platform::Input::GetButtonDown("Unhide")) Toggle();
}

}  // namespace game
