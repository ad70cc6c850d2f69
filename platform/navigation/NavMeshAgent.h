#pragma once
// Walks its object over its scene's navigation mesh along a Detour path corridor, every frame in
// the engine's agent phase: accelerates up to `speed`, brakes to stop within `stoppingDistance`
// of the destination and turns its object towards where it walks. A disabled agent does not
// move, and its transform may be set freely; enabling it again puts it back on the mesh where
// it stands. Setting the transform of an enabled agent moves it there (a warp).
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class NavigationSystem;

class NavMeshAgent : public Component {
 public:
  NavMeshAgent();
  ~NavMeshAgent() override;

  float speed = 3.5f;
  float acceleration = 8.0f;
  float angularSpeed = 120.0f;  // degrees per second
  float stoppingDistance = 0.0f;
  bool autoBraking = true;
  bool updateRotation = true;
  bool isStopped = false;

  // Plans a path to the destination, or to the nearest reachable point when it cannot be
  // reached or lies off the mesh. False when the agent is disabled or not on a mesh.
  bool SetDestination(const Vector3& target);
  // Where the current path ends.
  Vector3 destination() const;
  void ResetPath();
  bool hasPath() const;
  // Distance left along the path; 0 without a path.
  float remainingDistance() const;
  Vector3 velocity() const;
  bool isOnNavMesh() const;
  // Puts the agent on the mesh point nearest to `position`, dropping its path.
  bool Warp(const Vector3& position);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavigationSystem;
  struct State;
  void Advance(float dt);
  bool Place(const Vector3& position);
  bool Replan();
  void Steer(float dt);
  void Turn(float dt);
  // Distance left along the path, and the next corner to head for.
  float CornerAhead(Vector3& corner) const;

  std::unique_ptr<State> state_;
};

}  // namespace platform
