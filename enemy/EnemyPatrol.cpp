// Patrol: a random waypoint (never waypoint 0), a wait of patrolTime there, then the next.
#include "enemy/Enemy.h"
#include "common/SceneRefs.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/navigation/NavMeshAgent.h"

namespace game {

using namespace platform;

// Null while no waypoint is drawn, and also when the index no longer fits the list, so a list
// shortened during a walk is not read past its end.
Transform* Enemy::CurrentWayPoint() const {
  if (!wpID || *wpID < 0 || *wpID >= int(wayPoints.size())) return nullptr;
  return wayPoints[size_t(*wpID)].Get();
}

bool Enemy::WayPointsUsable() {
  if (wayPoints.size() >= 2) return true;
  if (!warnedWayPoints_) Debug::LogWarning("Enemy on '" + name() + "' needs at least two waypoints; it stands");
  warnedWayPoints_ = true;
  return false;
}

void Enemy::PatrolWayPoints() {
  if (!seePlayer && !searchPlayer && !wpID) {
    // With fewer than two points the range 1 to size - 1 would be empty, which the distribution
    // does not allow.
    if (!WayPointsUsable()) return;
    // Waypoint 0 is never drawn.
    int index = std::uniform_int_distribution<int>(1, int(wayPoints.size()) - 1)(random_);
    Transform* target = wayPoints[size_t(index)].Get();
    if (!target) {
      ReportMissing(*this, "wayPoints");
      return;
    }
    // Ends waits still pending from before, so none of them can reset the new walk.
    StopAllRoutines();
    EnemySetDestination(target->position());
    wpID = index;
  }
  Transform* target = CurrentWayPoint();
  NavMeshAgent* a = agent.Get();
  if (!target || !a) return;
  bool arrived = Vector3::Distance(transform().position(), target->position()) <= a->stoppingDistance;
  // The running wait is checked because later calls find the enemy still within stopping distance
  // and would start another wait each time.
  if (arrived && !CurrentScheduler().IsRunning(wayPointWait_)) {
    Stop();
    wayPointWait_ = StartRoutine(WayPointWait());
  }
}

Routine Enemy::WayPointWait() {
  co_await WaitSeconds(patrolTime);
  ResetSearchStates();
}

}  // namespace game
