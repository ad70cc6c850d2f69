/*
 * Hooks into the hiding places' interact events and remembers a hiding that happens during a
 * sighting or chase. Update passes it on to the enemy once sight is lost.
 */
#include "enemy/SeenHiding.h"

#include "enemy/Enemy.h"
#include "interaction/InteractCallEvent.h"
#include "player/HidePlace.h"
#include "player/PlayerController.h"

namespace game {

using namespace platform;

SeenHiding& SeenHiding::Watch(Enemy& enemy, const std::vector<Ref<HidePlace>>& places) {
  SeenHiding& watch = enemy.gameObject().AddComponent<SeenHiding>();
  watch.enemy = enemy;
  for (const Ref<HidePlace>& place : places)
    if (InteractCallEvent* call = place ? place->GetComponent<InteractCallEvent>() : nullptr)
      call->interactEvent.Add(Ref<SeenHiding>(watch), &SeenHiding::PlayerHid);
  return watch;
}

void SeenHiding::PlayerHid() {
  Enemy* e = enemy.Get();
  if (e && e->gameObject().activeInHierarchy() && e->enabled() && (e->seePlayer || e->chasePlayer)) pending_ = true;
}

void SeenHiding::Update() {
  Enemy* e = enemy.Get();
  if (!pending_ || !e || e->seePlayer) return;
  // Cleared before the check, so a player who has already left the place by then is forgotten and
  // not reported at a later hiding.
  pending_ = false;
  if (PlayerController* p = e->player.Get(); p && p->hidePlace) e->SendHidePlace();
}

}  // namespace game
