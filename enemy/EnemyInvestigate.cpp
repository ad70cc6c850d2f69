// Investigating: a call or a heard noise sends it to the point to look around there. A noise is
// heard by the walking path to it, so a wall between means the way round.
#include <cmath>

#include "enemy/Enemy.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"

namespace game {

using namespace platform;

namespace {
// The walking length from `from` to `to`, or nothing when no way leads there.
std::optional<float> PathLength(const Vector3& from, const Vector3& to) {
  NavMeshPath path;
  if (!NavMesh::CalculatePath(from, to, path) || !path.complete || path.corners.empty()) return std::nullopt;
  float length = 0;
  for (size_t i = 1; i < path.corners.size(); ++i) length += Vector3::Distance(path.corners[i - 1], path.corners[i]);
  return length;
}
}  // namespace

void Enemy::CallEnemy(const Vector3& pos) {
  if (seePlayer) return;
  lastSawPoint = OnMesh(pos, 1.0f);
  searchState = SearchState::free;
  lead_.clear();
}

void Enemy::Hear(const Noise& noise) {
  if (!enabled() || seePlayer || catchPlayerState != CatchState::none || playerHidePlace) return;
  if (noise.source && noise.source == ownDoor_.Get()) {
    ownDoor_ = nullptr;  // the door it opened itself: that noise once, not the next
    return;
  }
  float range = closeDistance * noise.loudness;
  Vector3 from = transform().position();
  if (range <= 0 || Vector3::Distance(from, noise.point) > range) return;
  auto target = NavMesh::SamplePosition(noise.point, 1.5f);
  if (!target) return;
  std::optional<float> walk = PathLength(from, *target);
  if (!walk || *walk > range) return;
  // A noise heard during a look-around is followed once that ends.
  lastSawPoint = OnMesh(noise.point, 1.0f);
  lead_ = noise.what.empty() ? std::string() : "It heard " + noise.what;
  turnTo_ = *target;
}

void Enemy::TurnToHeard() {
  if (!turnTo_) return;
  NavMeshAgent* a = agent.Get();
  Vector3 way = *turnTo_ - transform().position();
  way.y = 0;
  // Walking there turns it anyway; standing (near, or looking around) it turns on the spot.
  bool walking = a && a->enabled() && a->velocity().magnitude() > 0.3f;
  if (walking || way.sqrMagnitude() < 0.01f || seePlayer || catchPlayerState != CatchState::none) {
    turnTo_.reset();
    return;
  }
  float degrees = (a ? a->angularSpeed : 360.0f) * Time::deltaTime();
  Quaternion facing = Quaternion::LookRotation(way);
  transform().SetRotation(Quaternion::RotateTowards(transform().rotation(), facing, degrees));
  if (Quaternion::Angle(transform().rotation(), facing) < 1.0f) turnTo_.reset();
}

}  // namespace game
