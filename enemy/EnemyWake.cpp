/*
 * Sends the enemy back to its start, clears what it knew of the player and disables it; a routine
 * enables it again after the delay.
 */
#include "enemy/EnemyWake.h"

#include "enemy/Enemy.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMeshAgent.h"

namespace game {

using namespace platform;

void EnemyWake::Start() { Sleep(); }

void EnemyWake::Sleep() {
  Enemy* e = enemy.Get();
  if (!e) return;
  if (Transform* spot = start.Get()) {
    if (NavMeshAgent* agent = e->agent.Get(); agent && agent->enabled()) agent->Warp(spot->position());
    e->transform().SetPositionAndRotation(spot->position(), spot->rotation());
  }
  e->seePlayer = e->chasePlayer = false;
  e->lastSawPoint.reset();
  e->playerHidePlace = nullptr;
  e->ResetSearchStates();
  e->SetEnabled(false);
  awake_ = false;
  // A second Sleep during the wait restarts the full delay; the older routine would otherwise wake
  // the enemy early.
  StopRoutine(wake_);
  wake_ = StartRoutine(WakeLater());
}

Routine EnemyWake::WakeLater() {
  co_await WaitSeconds(delay);
  awake_ = true;
  if (Enemy* e = enemy.Get()) e->SetEnabled(true);
}

}  // namespace game
