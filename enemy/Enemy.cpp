#include "enemy/Enemy.h"

#include "common/SceneRefs.h"
#include "night/Night.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"

namespace game {

using namespace platform;

const char* EnemyStateName(EnemyState state) {
  switch (state) {
    case EnemyState::patrol: return "patrol";
    case EnemyState::investigate: return "investigate";
    case EnemyState::chase: return "chase";
    case EnemyState::search: return "search";
    case EnemyState::checkHidePlace: return "checkHidePlace";
    case EnemyState::catching: return "catching";
  }
  return "patrol";
}

void Enemy::Awake() {
  AS = GetComponent<AudioSource>();
  agent = GetComponent<NavMeshAgent>();
  animator = GetComponent<Animator>();
  if (NavMeshAgent* a = agent.Get()) a->speed = walkSpeed;
  else ReportMissing(*this, "agent");
  if (!animator) ReportMissing(*this, "animator");
  wpID.reset();
  lastSawPoint.reset();
  RegisterMessage("PlayAnimationSound", [this](int) { PlayAnimationSound(); });
  RegisterMessage("FootStepPlay", [this](int) { FootStepPlay(); });
}

void Enemy::OnEnable() { ListenForNoises(*this); }
void Enemy::OnDisable() { StopListeningForNoises(*this); }

void Enemy::Start() {
  // The catch ends with the player's respawn; without this the enemy would stay in it.
  if (Night* night = Night::Current()) night->RespawnEvents().Add(Ref<Enemy>(this), &Enemy::RestartEnemyStats);
}

void Enemy::Update() {
  UpdateMagnitude();
  // Fixed order, so the last destination set in a frame is the one that matters:
  // doors first (they only open what is ahead), then the hiding place and the last known point
  // (they steer a search), then patrol (it only sets a destination when it picks a waypoint),
  // then sight, whose chase must override all of those, and the catch last, so it acts on this
  // frame's sighting and disables the agent after every destination was set.
  DoorCheck();
  CheckHidePlace();
  CheckLastPoint();
  PatrolWayPoints();
  SearchPlayer();
  CatchingPlayer();
  UpdateSpeed();
  TurnToHeard();
}

EnemyState Enemy::State() const {
  if (catchPlayerState != CatchState::none) return EnemyState::catching;
  if (seePlayer || chasePlayer) return EnemyState::chase;
  if (playerHidePlace) return EnemyState::checkHidePlace;
  if (lastSawPoint || searchState == SearchState::lookingAround)
    return searchPlayer ? EnemyState::search : EnemyState::investigate;
  return EnemyState::patrol;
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

void Enemy::UpdateSpeed() {
  if (NavMeshAgent* a = agent.Get()) a->speed = chasePlayer ? chaseSpeed.value_or(walkSpeed) : walkSpeed;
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
  wpID.reset();
  searchState = SearchState::free;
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
