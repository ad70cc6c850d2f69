/*
 * PlayerHid only sets a mark, if an active enemy sees or chases the player; Update holds it until
 * seePlayer clears.
 */
#include "scenes/gameplay/SeenHiding.h"

#include "enemy/Enemy.h"
#include "player/PlayerController.h"

namespace scenes {

void SeenHiding::PlayerHid() {
  game::Enemy* e = enemy.Get();
  if (e && e->gameObject().activeInHierarchy() && e->enabled() && (e->seePlayer || e->chasePlayer)) pending_ = true;
}

void SeenHiding::Update() {
  game::Enemy* e = enemy.Get();
  if (!pending_ || !e || e->seePlayer) return;
  // Cleared even if the player has already left, so an old mark cannot report a later hiding
  // place.
  pending_ = false;
  if (game::PlayerController* p = e->player.Get(); p && p->hidePlace) e->SendHidePlace();
}

}  // namespace scenes
