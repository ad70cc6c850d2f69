// Checking a hiding place: told where the player hid, it walks to the place's enemy position,
// waits there and, if the player is still inside, attacks (EnemyCatch.cpp).
#include "enemy/Enemy.h"
#include "common/SceneRefs.h"
#include "platform/navigation/NavMeshAgent.h"
#include "player/PlayerController.h"

namespace game {

using namespace platform;

void Enemy::SendHidePlace() {
  lastSawPoint.reset();
  if (PlayerController* p = player.Get()) playerHidePlace = p->hidePlace;
  else ReportMissing(*this, "player");
}

void Enemy::CheckHidePlace() {
  HidePlace* place = playerHidePlace.Get();
  if (!place || searchState == SearchState::atHidePlace) return;
  PlayerController* p = player.Get();
  if (!p) return;
  if (!p->hidePlace || seePlayer || p->hidePlace != place) {
    playerHidePlace = nullptr;
    return;
  }
  Transform* spot = place->enemyPosition.Get();
  NavMeshAgent* a = agent.Get();
  if (!spot || !a) {
    if (!spot) ReportMissing(*place, "enemyPosition");
    return;
  }
  EnemySetDestination(spot->position());
  // On the floor plan: the agent stands a little above the spot's floor and stops at the edge of
  // its stopping distance.
  Vector3 away = spot->position() - transform().position();
  away.y = 0;
  if (away.magnitude() > a->stoppingDistance + 0.05f) return;
  // A waypoint or look-around wait still pending would reset the search in the middle of this
  // one, and the patrol it restarts would cancel the hiding-place wait with the agent off.
  StopRoutine(wayPointWait_);
  StopRoutine(lookAroundWait_);
  StartRoutine(HidePlaceWait());
  searchState = SearchState::atHidePlace;
  transform().SetRotation(spot->rotation());
  a->SetEnabled(false);
}

Routine Enemy::HidePlaceWait() {
  co_await WaitSeconds(wayPointWaitTime);
  PlayerController* p = player.Get();
  if (p && playerHidePlace && p->hidePlace == playerHidePlace) {
    catchPlayerState = CatchState::foundHidden;
    co_return;
  }
  EnableAgent();
  playerHidePlace = nullptr;
  // The player slipped out unseen: nothing is left to search here, so back to the patrol.
  ResetSearchStates();
}

}  // namespace game
