// The enemy's senses and searches: hearing and sight, the chase after losing sight, the walk
// to the last known point, calls, and the check of a hiding place.
#include "common/SceneRefs.h"
#include "enemy/Enemy.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Physics.h"
#include "player/PlayerController.h"

namespace game {

using namespace platform;

bool Enemy::PlayerRaycast() {
  PlayerController* p = player.Get();
  if (!p) return false;
  Vector3 from = transform().position();
  RaycastHit hit;
  if (!Physics::Raycast(from, Vector3(p->transform().position() - from).normalized(), hit, seeDistance,
                        Physics::kDefaultRaycastLayers))
    return false;
  return hit.gameObject == &p->gameObject();
}

bool Enemy::PlayerFOV() {
  PlayerController* p = player.Get();
  Transform* h = head.Get();
  if (!p || !h) return false;
  float angle = Vector3::Angle(h->forward(), p->transform().position() - h->position());
  return angle >= enemyFOV.min && angle <= enemyFOV.max;
}

void Enemy::SearchPlayer() {
  PlayerController* p = player.Get();
  if (!p) {
    ReportMissing(*this, "player");
    return;
  }
  Vector3 playerPosition = p->transform().position();
  bool hidden = bool(p->hidePlace);
  bool lineOfSight = PlayerRaycast();
  if (!seePlayer) {
    float radius = p->crouch ? closeDistance * 0.5f : closeDistance;
    bool heard = Vector3::Distance(transform().position(), playerPosition) <= radius && !hidden && p->playerMoving;
    if (heard && lineOfSight) lastSawPoint = OnMesh(playerPosition, 1.0f);
  }
  if (lineOfSight && !hidden && PlayerFOV()) {
    seePlayer = true;
    chasePlayer = true;
    ResetSearchStates();
    StopAllRoutines();
    // A hiding-place wait cancelled here would have switched the agent back on.
    if (NavMeshAgent* a = agent.Get(); a && !a->enabled() && catchPlayerState == 0) EnableAgent();
  } else if (seePlayer && !searchPlayer) {
    seePlayer = false;
    searchPlayer = true;
    StartRoutine(LostSightWait());
  }
  if (seePlayer || chasePlayer) EnemySetDestination(playerPosition);
}

Routine Enemy::LostSightWait() {
  co_await WaitSeconds(lostTime);
  if (PlayerController* p = player.Get()) lastSawPoint = OnMesh(p->transform().position(), 1.0f);
  chasePlayer = false;
}

void Enemy::CheckLastPoint() {
  if (seePlayer || IsNone(lastSawPoint) || searchState != 0) return;
  lastSawPoint = OnMesh(lastSawPoint, 1.5f);
  EnemySetDestination(lastSawPoint);
  if (Vector3::Distance(transform().position(), lastSawPoint) > 2.0f) return;
  Stop();
  searchState = 1;
  lastSawPoint = Vector3::zero();
  SetPatrolParameter(true);
  lookAroundWait_ = StartRoutine(LookAroundWait());
}

Routine Enemy::LookAroundWait() {
  co_await WaitSeconds(patrolTime);
  lastSawPoint = Vector3::zero();
  ResetSearchStates();
}

void Enemy::CallEnemy(const Vector3& pos) {
  if (seePlayer) return;
  lastSawPoint = OnMesh(pos, 1.0f);
  searchState = 0;
}

void Enemy::SendHidePlace() {
  lastSawPoint = Vector3::zero();
  if (PlayerController* p = player.Get()) playerHidePlace = p->hidePlace;
  else ReportMissing(*this, "player");
}

void Enemy::CheckHidePlace() {
  HidePlace* place = playerHidePlace.Get();
  if (!place || searchState == 2) return;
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
  if (Vector3::Distance(transform().position(), spot->position()) > a->stoppingDistance) return;
  // A waypoint or look-around wait still pending would reset the search in the middle of this
  // one, and the patrol it restarts would cancel the hiding-place wait with the agent off.
  StopRoutine(wayPointWait_);
  StopRoutine(lookAroundWait_);
  StartRoutine(HidePlaceWait());
  searchState = 2;
  transform().SetRotation(spot->rotation());
  a->SetEnabled(false);
}

Routine Enemy::HidePlaceWait() {
  co_await WaitSeconds(wayPointWaitTime);
  PlayerController* p = player.Get();
  if (p && playerHidePlace && p->hidePlace == playerHidePlace) {
    catchPlayerState = 3;
    co_return;
  }
  EnableAgent();
  playerHidePlace = nullptr;
  // The player slipped out unseen: nothing is left to search here, so back to the patrol.
  ResetSearchStates();
}

}  // namespace game
