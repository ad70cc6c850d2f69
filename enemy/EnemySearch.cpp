// The search: the walk to the last known point (seen or heard) and the look-around there, then
// back to the patrol.
#include "enemy/Enemy.h"
#include "platform/animation/Animator.h"

namespace game {

using namespace platform;

void Enemy::CheckLastPoint() {
  if (seePlayer || !lastSawPoint || searchState != SearchState::free) return;
  Vector3 point = OnMesh(*lastSawPoint, 1.5f);
  lastSawPoint = point;
  EnemySetDestination(point);
  if (Vector3::Distance(transform().position(), point) > 2.0f) return;
  Stop();
  searchState = SearchState::lookingAround;
  lastSawPoint.reset();
  SetPatrolParameter(true);
  lookAroundWait_ = StartRoutine(LookAroundWait());
}

Routine Enemy::LookAroundWait() {
  co_await WaitSeconds(patrolTime);
  lastSawPoint.reset();
  ResetSearchStates();
}

}  // namespace game
