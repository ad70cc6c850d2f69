/*
 * Swaps the guide arrows, then turns the player to the guide; without a guide the arrows still
 * change and the turn is dropped.
 */
#include "interaction/ArrowOn.h"

#include "gamecontrol/GameControll.h"
#include "gamecontrol/SceneRefs.h"
#include "interaction/GuidedTurn.h"
#include "player/PlayerController.h"

namespace game {

using namespace platform;

void ArrowOn::SwitchArrows() {
  SetShown(arrowstoOff, false);
  SetShown(arrowstoOn, true);
  Transform* guide = rot.Get();
  if (!guide) {
    ReportMissing(*this, "rot");
    return;
  }
  GameControll* controller = GameControll::instance.Get();
  // With no controller or no player the turn is skipped silently.
  if (PlayerController* player = controller ? controller->player.Get() : nullptr)
    TurnBodyTowards(player->transform(), *guide);
}

}  // namespace game
