#pragma once
// The pursuer: walks the house on a navigation agent, patrols random waypoints, hears a moving
// player nearby, sees one inside its field of view, chases, searches the last known point,
// checks the hiding place it was told about, opens doors in its way and catches the player.
#include <random>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/physics/LayerMask.h"
#include "player/HidePlace.h"

namespace platform {
class Animator;
class AudioSource;
class NavMeshAgent;
}  // namespace platform

namespace game {

class PlayerController;

class Enemy : public platform::Component {
 public:
  platform::Ref<PlayerController> player;
  platform::Ref<platform::Transform> head;  // origin of the field-of-view and door rays
  platform::LayerMask searchLayers;         // authored; nothing reads it
  platform::Ref<platform::NavMeshAgent> agent;  // taken at creation
  float magnit = 0;                         // last measured agent speed
  platform::Ref<platform::Animator> animator;   // taken at creation
  platform::LayerMask doorsLayer;
  float seeDistance = 0;
  FloatRange enemyFOV;                      // degrees off the head's forward
  float closeDistance = 0;                  // hearing radius; half for a crouching player
  float lostTime = 0;
  float patrolTime = 0;
  float walkSpeed = 0;
  bool seePlayer = false;
  bool chasePlayer = false;
  bool searchPlayer = false;
  int searchState = 0;  // 0 free to go to the last point, 1 looking around there, 2 at a hiding place
  platform::Ref<HidePlace> playerHidePlace;
  std::vector<platform::ClipRef> footSteps;
  platform::ClipRef catchSound, hitSound;
  platform::Ref<platform::AudioSource> AS;  // taken at creation
  std::vector<platform::Ref<platform::Transform>> wayPoints;
  float wayPointWaitTime = 0;
  int wpID = -1;
  float playerLookSpeed = 0;  // degrees per second while turning in a catch
  float catchDistance = 0;
  int catchPlayerState = 0;   // 0 none, 1 turning, 2 open strike, 3 found in a hiding place, 4 bed strike
  platform::Vector3 lastSawPoint;  // zero: none

  void Awake() override;
  void Start() override;
  void Update() override;

  // The six per-frame steps, run by Update.
  void PatrolWayPoints();
  void SearchPlayer();
  void CheckLastPoint();
  void CheckHidePlace();
  void DoorCheck();
  void CatchingPlayer();

  // Walk to `pos` and look around there (a noise, a trigger); ignored while the player is seen.
  void CallEnemy(const platform::Vector3& pos);
  // Go and check the hiding place the player is in now.
  void SendHidePlace();
  // After a respawn: the catch is over and the enemy walks again.
  void RestartEnemyStats();
  // The blow of a hit animation.
  void PlayAnimationSound();
  // One step of the walk animation.
  void FootStepPlay();

  bool PlayerRaycast();
  bool PlayerFOV();
  void EnemySetDestination(const platform::Vector3& pos);
  void ResetSearchStates();

 private:
  static bool IsNone(const platform::Vector3& point) { return point.sqrMagnitude() < 1e-10f; }
  // The nearest navigation-mesh point within `maxDistance`, else the point as it is.
  static platform::Vector3 OnMesh(const platform::Vector3& point, float maxDistance);
  void UpdateMagnitude();
  void Stop() { EnemySetDestination(transform().position()); }
  void EnableAgent();
  void SetPatrolParameter(bool patrol);
  platform::Transform* CurrentWayPoint() const;
  bool WayPointsUsable();
  bool HoldAtShutDoor(platform::NavMeshAgent& a, const platform::Vector3& rayDirection);
  // Counts the time spent held at a shut door; after a while the target behind it is dropped.
  void WaitAtShutDoor(bool held);
  void GiveUpTarget();
  void StartCatch(PlayerController& p);
  void TurnToStrike(PlayerController& p);
  void AttackHidePlace(PlayerController& p);
  platform::Routine WayPointWait();
  platform::Routine LostSightWait();
  platform::Routine LookAroundWait();
  platform::Routine HidePlaceWait();

  std::mt19937 random_{20261224u};
  platform::RoutineId wayPointWait_, lookAroundWait_;
  float heldAtDoorFor_ = 0;
  bool warnedWayPoints_ = false;
  bool warnedFootSteps_ = false;
};

}  // namespace game
