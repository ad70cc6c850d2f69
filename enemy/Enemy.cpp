#include "enemy/Enemy.h"

#include "common/SceneRefs.h"
#include "interaction/Door.h"
#include "night/Night.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Physics.h"

namespace game {

using namespace platform;

namespace {
// How long the enemy stands at a door that padlocks keep shut before it gives up what lies behind.
constexpr float kGiveUpAtShutDoor = 4.0f;
}  // namespace

void Enemy::Awake() {
  AS = GetComponent<AudioSource>();
  agent = GetComponent<NavMeshAgent>();
  animator = GetComponent<Animator>();
  if (NavMeshAgent* a = agent.Get()) a->speed = walkSpeed;
  else ReportMissing(*this, "agent");
  if (!animator) ReportMissing(*this, "animator");
  wpID = -1;
  lastSawPoint = Vector3::zero();
  RegisterMessage("PlayAnimationSound", [this](int) { PlayAnimationSound(); });
  RegisterMessage("FootStepPlay", [this](int) { FootStepPlay(); });
}

void Enemy::Start() {
  // The catch ends with the player's respawn; without this the enemy would stay in it.
  if (Night* night = Night::Current()) night->RespawnEvents().Add(Ref<Enemy>(this), &Enemy::RestartEnemyStats);
}

void Enemy::Update() {
  UpdateMagnitude();
  // Fixed order, so the last destination set in a frame is the one that matters:
  // doors first (they only open what is ahead), then the hiding place and the last known point
  // (they steer a search), then patrol (it only sets a destination when it picks a waypoint),
  // then sight and hearing, whose chase must override all of those, and the catch last, so it
  // acts on this frame's sighting and disables the agent after every destination was set.
  DoorCheck();
  CheckHidePlace();
  CheckLastPoint();
  PatrolWayPoints();
  SearchPlayer();
  CatchingPlayer();
}

void Enemy::UpdateMagnitude() {
  NavMeshAgent* a = agent.Get();
  float magnitude = 0;
  if (a && a->enabled()) {
    magnit = a->velocity().magnitude();
    magnitude = magnit;
  }
  if (Animator* anim = animator.Get()) anim->SetFloat("Magnitude", magnitude);
}

Vector3 Enemy::OnMesh(const Vector3& point, float maxDistance) {
  if (auto onMesh = NavMesh::SamplePosition(point, maxDistance)) return *onMesh;
  return point;
}

void Enemy::SetPatrolParameter(bool patrol) {
  if (Animator* anim = animator.Get()) anim->SetBool("Patrol", patrol);
}

void Enemy::EnemySetDestination(const Vector3& pos) {
  NavMeshAgent* a = agent.Get();
  if (!a || !a->enabled()) return;
  SetPatrolParameter(false);
  a->SetDestination(pos);
}

void Enemy::ResetSearchStates() {
  wpID = -1;
  searchState = 0;
  searchPlayer = false;
  SetPatrolParameter(false);
}

void Enemy::EnableAgent() {
  NavMeshAgent* a = agent.Get();
  if (!a) return;
  a->SetEnabled(true);
  // Enabling drops the agent's path: a patrol under way heads for its waypoint again.
  if (Transform* wayPoint = CurrentWayPoint()) EnemySetDestination(wayPoint->position());
}

Transform* Enemy::CurrentWayPoint() const {
  if (wpID < 0 || wpID >= int(wayPoints.size())) return nullptr;
  return wayPoints[wpID].Get();
}

bool Enemy::WayPointsUsable() {
  if (wayPoints.size() >= 2) return true;
  if (!warnedWayPoints_) Debug::LogWarning("Enemy on '" + name() + "' needs at least two waypoints; it stands");
  warnedWayPoints_ = true;
  return false;
}

void Enemy::PatrolWayPoints() {
  if (!seePlayer && !searchPlayer && wpID == -1) {
    if (!WayPointsUsable()) return;
    // Waypoint 0 is never drawn.
    int index = std::uniform_int_distribution<int>(1, int(wayPoints.size()) - 1)(random_);
    Transform* target = wayPoints[index].Get();
    if (!target) {
      ReportMissing(*this, "wayPoints");
      return;
    }
    StopAllRoutines();
    EnemySetDestination(target->position());
    wpID = index;
  }
  Transform* target = CurrentWayPoint();
  NavMeshAgent* a = agent.Get();
  if (!target || !a) return;
  bool arrived = Vector3::Distance(transform().position(), target->position()) <= a->stoppingDistance;
  if (arrived && !CurrentScheduler().IsRunning(wayPointWait_)) {
    Stop();
    wayPointWait_ = StartRoutine(WayPointWait());
  }
}

Routine Enemy::WayPointWait() {
  co_await WaitSeconds(patrolTime);
  ResetSearchStates();
}

void Enemy::DoorCheck() {
  Transform* h = head.Get();
  if (!h) {
    ReportMissing(*this, "head");
    return;
  }
  Vector3 direction = h->forward();
  RaycastHit hit;
  DoorSiders* side = nullptr;
  if (Physics::Raycast(h->position(), direction, hit, 1.0f, doorsLayer))
    side = hit.gameObject->GetComponent<DoorSiders>();
  Door* door = side ? side->genDoor.Get() : nullptr;
  if (door && door->state == 0) {
    if (door->locked) door->UnlockDoor();
    side->InteractWithDoor();
  }
  NavMeshAgent* a = agent.Get();
  if (!a || !a->enabled()) return;
  a->isStopped = door && door->state == 0 && HoldAtShutDoor(*a, direction);
  WaitAtShutDoor(a->isStopped);
}

void Enemy::WaitAtShutDoor(bool held) {
  heldAtDoorFor_ = held ? heldAtDoorFor_ + Time::deltaTime() : 0;
  if (heldAtDoorFor_ < kGiveUpAtShutDoor || seePlayer) return;
  heldAtDoorFor_ = 0;
  GiveUpTarget();
}

void Enemy::GiveUpTarget() {
  Debug::Log("Enemy gives up a target behind a shut door");
  lastSawPoint = Vector3::zero();
  chasePlayer = false;
  playerHidePlace = nullptr;
  StopAllRoutines();
  ResetSearchStates();
}

bool Enemy::HoldAtShutDoor(NavMeshAgent& a, const Vector3& rayDirection) {
  // A door that stayed shut (padlocks) is not walked through: the agent waits in front of it
  // for as long as its way leads on into the door.
  NavMeshPath path;
  if (!NavMesh::CalculatePath(transform().position(), a.destination(), path) || path.corners.size() < 2) return false;
  Vector3 leg = path.corners[1] - path.corners[0];
  return leg.x * rayDirection.x + leg.z * rayDirection.z > 0;
}

void Enemy::FootStepPlay() {
  if (footSteps.size() < 2) {
    if (!warnedFootSteps_)
      Debug::LogWarning("Enemy on '" + name() + "' needs at least two footstep clips; no footstep");
    warnedFootSteps_ = true;
    return;
  }
  AudioSource* source = AS.Get();
  if (!source) return;
  // Clip 0 is never played.
  size_t index = std::uniform_int_distribution<size_t>(1, footSteps.size() - 1)(random_);
  if (footSteps[index]) source->PlayOneShot(footSteps[index]);
}

}  // namespace game
