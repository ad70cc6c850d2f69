// Sight and the chase: it sees the player from its eyes inside its field of view with a clear
// line, or feels one within arm's reach; it chases, and after losing sight it keeps on for
// lostTime to where it last saw them, then searches there.
#include "enemy/Enemy.h"
#include "common/SceneRefs.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Physics.h"
#include "player/PlayerController.h"

namespace game {

using namespace platform;

namespace {
Vector3 Flat(Vector3 v) {
  v.y = 0;
  return v;
}
}  // namespace

bool Enemy::ClearLine(const Vector3& from, const Vector3& to) const {
  const PlayerController* p = player.Get();
  if (!p) return false;
  Vector3 way = to - from;
  float length = way.magnitude();
  if (length < 1e-4f) return true;
  // The player's own layer is left out: the line is clear when nothing else stands on it.
  LayerMask others(Physics::kDefaultRaycastLayers & ~(1u << p->gameObject().layer));
  return !Physics::Raycast(from, way / length, length, others);
}

bool Enemy::PlayerRaycast() {
  PlayerController* p = player.Get();
  Transform* h = head.Get();
  if (!p || !h) return false;
  Vector3 eyes = h->position();
  Vector3 body = p->transform().position();
  if (Vector3::Distance(eyes, body) > seeDistance) return false;
  // Over a sofa the head is seen when the body is not.
  if (Transform* camera = p->cameraTransform.Get(); camera && ClearLine(eyes, camera->position())) return true;
  return ClearLine(eyes, body);
}

bool Enemy::PlayerFOV() {
  PlayerController* p = player.Get();
  Transform* h = head.Get();
  if (!p || !h) return false;
  float angle = Vector3::Angle(h->forward(), p->transform().position() - h->position());
  return angle >= enemyFOV.min && angle <= enemyFOV.max;
}

bool Enemy::InReach(const PlayerController& p) const {
  Vector3 body = p.transform().position();
  if (Flat(body - transform().position()).magnitude() > reach) return false;
  Vector3 chest = transform().position() + Vector3(0, 1.2f, 0);
  return ClearLine(chest, body);
}

bool Enemy::Senses(const PlayerController& p) {
  if (p.hidePlace) return false;
  return InReach(p) || (PlayerFOV() && PlayerRaycast());
}

void Enemy::SearchPlayer() {
  PlayerController* p = player.Get();
  if (!p) {
    ReportMissing(*this, "player");
    return;
  }
  if (Senses(*p)) {
    if (!seePlayer) NoteSighting(*p);
    seePlayer = true;
    chasePlayer = true;
    lastSeenAt_ = p->transform().position();
    ResetSearchStates();
    StopAllRoutines();
    // A hiding-place wait cancelled here would have switched the agent back on.
    if (NavMeshAgent* a = agent.Get(); a && !a->enabled() && catchPlayerState == CatchState::none) EnableAgent();
  } else if (seePlayer && !searchPlayer) {
    seePlayer = false;
    searchPlayer = true;
    StartRoutine(LostSightWait());
  }
  if (seePlayer) EnemySetDestination(p->transform().position());
  else if (chasePlayer && lastSeenAt_) EnemySetDestination(*lastSeenAt_);
}

void Enemy::NoteSighting(const PlayerController& p) {
  // Come to look at a noise, it found the player by that noise; else by sight.
  if (State() == EnemyState::investigate && !lead_.empty()) return;
  lead_ = SeenLine(p.transform().position());
}

std::string Enemy::SeenLine(const Vector3& where) const {
  std::string place = placeName ? placeName(where) : std::string();
  return place.empty() ? "It saw you" : "It saw you in " + place;
}

Routine Enemy::LostSightWait() {
  co_await WaitSeconds(lostTime);
  // Where it last saw the player, not where they went since.
  if (lastSeenAt_) lastSawPoint = OnMesh(*lastSeenAt_, 1.0f);
  chasePlayer = false;
}

}  // namespace game
