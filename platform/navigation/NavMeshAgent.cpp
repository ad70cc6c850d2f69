/*
 * Keeps each agent on its scene's navigation mesh and steers it from corner to corner of a planned
 * path. The Detour corridor in State holds the agent's place on the mesh, and the transform is
 * written from it after a move. Advance goes back through Place when the transform, the scene or
 * the mesh version no longer matches what was recorded. Replan starts from the corridor's own
 * polygon, so it needs a successful Place first. Steer leaves the velocity that Turn reads.
 */
#include "platform/navigation/NavMeshAgent.h"

#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavigationSystem.h"

namespace platform {

namespace {

constexpr int kMostPathPolygons = 256;
constexpr int kCornersAhead = 8;
// Half extents, so the search box is 4 by 8 by 4 units around the point.
const Vector3 kPlaceSearch(2.0f, 4.0f, 2.0f);     // how far off the mesh an agent may stand
const Vector3 kFarSearch(1000.0f, 1000.0f, 1000.0f);  // destinations anywhere

// Detour reads and writes three consecutive floats, so this relies on x, y and z lying next to
// each other in Vector3.
const float* Raw(const Vector3& v) { return &v.x; }
Vector3 FromRaw(const float* v) { return {v[0], v[1], v[2]}; }

}  // namespace

struct NavMeshAgent::State {
  dtPathCorridor corridor;
  NavMesh* mesh = nullptr;
  Scene* meshScene = nullptr;
  uint64_t meshVersion = 0;
  bool onMesh = false;
  bool hasPath = false;
  bool warned = false;
  Vector3 target;   // as asked
  Vector3 end;      // where the path ends
  Vector3 velocity;
  Vector3 written;  // the position last given to the transform
  float remaining = 0.0f;
};

NavMeshAgent::NavMeshAgent() : state_(std::make_unique<State>()) {
  state_->corridor.init(kMostPathPolygons);
  NavigationSystem::Get();  // so the scene being built gets its mesh baked
}

NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::OnEnable() {
  NavigationSystem::Get().Add(*this);
  Place(transform().position());
}

// The path is dropped, not suspended: after enabling the agent again, SetDestination has to be
// called anew.
void NavMeshAgent::OnDisable() {
  NavigationSystem::Get().Remove(*this);
  State& s = *state_;
  s.onMesh = s.hasPath = false;
  s.velocity = Vector3::zero();
  s.remaining = 0.0f;
}

// State is cleared before the search, so a failure leaves the agent without path or velocity and
// its transform untouched.
bool NavMeshAgent::Place(const Vector3& position) {
  State& s = *state_;
  s.onMesh = s.hasPath = false;
  s.velocity = Vector3::zero();
  s.remaining = 0.0f;
  s.meshScene = &gameObject().scene();
  s.mesh = NavMesh::Of(*s.meshScene);
  s.meshVersion = s.mesh ? s.mesh->version() : 0;
  dtPolyRef ref = 0;
  Vector3 nearest;
  if (s.mesh) s.mesh->query().findNearestPoly(Raw(position), Raw(kPlaceSearch), &s.mesh->filter(), &ref, &nearest.x);
  if (!ref) {
    // Advance retries the placement while the agent is off the mesh; warned limits that to one
    // message until a placement succeeds.
    if (!s.warned) Debug::LogWarning("NavMeshAgent on '" + name() + "': no navigation mesh near " + ToString(position));
    s.warned = true;
    s.written = position;
    return false;
  }
  s.warned = false;
  s.corridor.reset(ref, Raw(nearest));
  s.onMesh = true;
  transform().SetPosition(nearest);
  s.written = nearest;
  return true;
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
  if (!isActiveAndEnabled()) {
    Debug::LogWarning("NavMeshAgent on '" + name() + "': SetDestination on a disabled agent");
    return false;
  }
  Advance(0.0f);  // catch up with a direct move or a new bake first
  State& s = *state_;
  if (!s.onMesh) return false;
  s.target = target;
  return Replan();
}

bool NavMeshAgent::Replan() {
  State& s = *state_;
  dtNavMeshQuery& query = s.mesh->query();
  const dtQueryFilter* filter = &s.mesh->filter();
  dtPolyRef endRef = 0;
  Vector3 end;
  // The small box is tried first; the far one covers much more of the mesh and is searched when
  // nothing lies close to the target.
  query.findNearestPoly(Raw(s.target), Raw(kPlaceSearch), filter, &endRef, &end.x);
  if (!endRef) query.findNearestPoly(Raw(s.target), Raw(kFarSearch), filter, &endRef, &end.x);
  dtPolyRef path[kMostPathPolygons];
  int count = 0;
  if (endRef)
    query.findPath(s.corridor.getFirstPoly(), endRef, s.corridor.getPos(), Raw(end), filter, path, &count,
                   kMostPathPolygons);
  if (count == 0) {
    s.hasPath = false;
    return false;
  }
  // Out of reach: the nearest point of the last polygon the search got to.
  if (path[count - 1] != endRef) query.closestPointOnPoly(path[count - 1], Raw(s.target), &end.x, nullptr);
  s.corridor.setCorridor(Raw(end), path, count);
  s.end = end;
  s.hasPath = true;
  Vector3 corner;
  s.remaining = CornerAhead(corner);
  return true;
}

// Adds up the straight legs from the agent through at most eight corners: from (0,0,0) with
// corners (3,0,0) and (3,0,4) that is 3 + 4 = 7, and corner becomes (3,0,0). Without corners the
// result is 0 and corner is the agent's own position.
float NavMeshAgent::CornerAhead(Vector3& corner) const {
  State& s = *state_;
  float corners[kCornersAhead * 3];
  unsigned char flags[kCornersAhead];
  dtPolyRef polygons[kCornersAhead];
  int count = s.corridor.findCorners(corners, flags, polygons, kCornersAhead, &s.mesh->query(), &s.mesh->filter());
  Vector3 previous = FromRaw(s.corridor.getPos());
  corner = previous;
  if (count == 0) return 0.0f;
  corner = FromRaw(corners);
  float total = 0.0f;
  for (int i = 0; i < count; ++i) {
    Vector3 next = FromRaw(&corners[i * 3]);
    total += Vector3::Distance(previous, next);
    previous = next;
  }
  // The corners found stop before the target, so the rest counts as one straight line, which may
  // be shorter than the real way.
  if (!(flags[count - 1] & DT_STRAIGHTPATH_END)) total += Vector3::Distance(previous, FromRaw(s.corridor.getTarget()));
  return total;
}

void NavMeshAgent::Advance(float dt) {
  State& s = *state_;
  bool moved = Vector3::Distance(transform().position(), s.written) > 1e-4f;
  // onMesh is tested first because mesh can be null while it is false.
  bool stale = !s.onMesh || moved || s.meshScene != &gameObject().scene() || s.mesh->version() != s.meshVersion;
  if (stale) {
    // Placed again after a direct move, a new bake or a move to another scene.
    bool hadPath = s.hasPath;
    Vector3 target = s.target;
    if (!Place(transform().position())) return;
    s.target = target;
    if (hadPath) Replan();
  }
  // SetDestination passes 0 to get just the check above; Steer divides by dt.
  if (dt <= 0.0f) return;
  Steer(dt);
  Turn(dt);
}

void NavMeshAgent::Steer(float dt) {
  State& s = *state_;
  Vector3 position = FromRaw(s.corridor.getPos());
  Vector3 corner = position;
  float remaining = s.hasPath ? CornerAhead(corner) : 0.0f;
  float wanted = 0.0f;
  if (s.hasPath && !isStopped && remaining > stoppingDistance) {
    // The braking limit is sqrt(2 * acceleration * distance): with acceleration 8 and
    // stoppingDistance 0, 1 unit left allows 4, so a speed of 3.5 still holds, while 0.25 left
    // allows 2.
    wanted = speed;
    // Brake so as to come to rest at the stopping distance.
    if (autoBraking) wanted = std::min(wanted, std::sqrt(2.0f * acceleration * (remaining - stoppingDistance)));
  }
  Vector3 desired = Vector3(corner - position).normalized() * wanted;
  s.velocity = Vector3::MoveTowards(s.velocity, desired, acceleration * dt);
  Vector3 step = s.velocity * dt;
  if (s.hasPath && step.magnitude() > remaining) step = step.normalized() * remaining;
  s.corridor.movePosition(Raw(position + step), &s.mesh->query(), &s.mesh->filter());
  Vector3 reached = FromRaw(s.corridor.getPos());
  // Taken from the way really covered, so an agent held back by the mesh's edge loses the speed it
  // could not use.
  s.velocity = (reached - position) / dt;
  s.remaining = s.hasPath ? CornerAhead(corner) : 0.0f;
  transform().SetPosition(reached);
  s.written = reached;
}

void NavMeshAgent::Turn(float dt) {
  Vector3 flat(state_->velocity.x, 0.0f, state_->velocity.z);
  // Below 0.01 units per second the heading means little, so the old one stays. Leaving out y
  // keeps the object upright on slopes.
  if (!updateRotation || flat.sqrMagnitude() < 1e-4f) return;
  Quaternion facing = Quaternion::LookRotation(flat);
  transform().SetRotation(Quaternion::RotateTowards(transform().rotation(), facing, angularSpeed * dt));
}

Vector3 NavMeshAgent::destination() const { return state_->hasPath ? state_->end : transform().position(); }

// The corridor shrinks to the agent's own polygon. The velocity stays, so Steer slows the agent at
// its acceleration instead of halting it at once.
void NavMeshAgent::ResetPath() {
  State& s = *state_;
  s.hasPath = false;
  s.remaining = 0.0f;
  if (s.onMesh) s.corridor.reset(s.corridor.getFirstPoly(), s.corridor.getPos());
}

bool NavMeshAgent::hasPath() const { return state_->hasPath; }
float NavMeshAgent::remainingDistance() const { return state_->hasPath ? state_->remaining : 0.0f; }
Vector3 NavMeshAgent::velocity() const { return state_->velocity; }
bool NavMeshAgent::isOnNavMesh() const { return isActiveAndEnabled() && state_->onMesh; }

bool NavMeshAgent::Warp(const Vector3& position) { return isActiveAndEnabled() && Place(position); }

}  // namespace platform
