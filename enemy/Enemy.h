#pragma once
// The pursuer: walks the house on a navigation agent, patrols random waypoints, hears noises by
// the walking path to them, sees the player from its eyes inside its field of view (and always
// within arm's reach), chases, searches where it last saw the player, checks the hiding place it
// was told about, opens doors in its way and catches the player. Its states: EnemyStates.h.
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "enemy/EnemyStates.h"
#include "enemy/Noise.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/physics/LayerMask.h"
#include "player/HidePlace.h"

namespace platform {
class Animator;
class AudioSource;
class NavMeshAgent;
class Text;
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
  float closeDistance = 0;                  // hearing radius by walking path, for a noise of loudness 1
  float lostTime = 0;
  float patrolTime = 0;
  float walkSpeed = 0;
  std::optional<float> chaseSpeed;          // while it chases; walkSpeed when unset
  float reach = 0.9f;                       // a player this close is felt, seen or not
  bool seePlayer = false;
  bool chasePlayer = false;
  bool searchPlayer = false;
  SearchState searchState = SearchState::free;
  platform::Ref<HidePlace> playerHidePlace;
  std::vector<platform::ClipRef> footSteps;
  platform::ClipRef catchSound, hitSound;
  platform::Ref<platform::AudioSource> AS;  // taken at creation
  std::vector<platform::Ref<platform::Transform>> wayPoints;
  float wayPointWaitTime = 0;
  std::optional<int> wpID;
  float playerLookSpeed = 0;  // degrees per second while turning in a catch
  float catchDistance = 0;
  CatchState catchPlayerState = CatchState::none;
  std::optional<platform::Vector3> lastSawPoint;  // where it last saw or heard the player
  // Names the part of the house a point is in, for the catch line ("the hall"); authored.
  std::function<std::string(const platform::Vector3&)> placeName;
  // Where the line saying how it found the player is written when a catch begins.
  std::vector<platform::Ref<platform::Text>> catchLineTexts;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  EnemyState State() const;
  // How it came onto the player this time: "It saw you in the hall", "It heard the bottle drop",
  // "It checked the bed".
  const std::string& CatchLine() const { return catchLine_; }
  // A noise reaches it: heard by the walking path, it turns and goes to look.
  void Hear(const Noise& noise);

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

  // A clear line from its eyes to the player's eyes or body, within seeDistance.
  bool PlayerRaycast();
  bool PlayerFOV();
  void EnemySetDestination(const platform::Vector3& pos);
  void ResetSearchStates();

 private:
  // The nearest navigation-mesh point within `maxDistance`, else the point as it is.
  static platform::Vector3 OnMesh(const platform::Vector3& point, float maxDistance);
  void UpdateMagnitude();
  void UpdateSpeed();
  void TurnToHeard();
  bool ClearLine(const platform::Vector3& from, const platform::Vector3& to) const;
  bool InReach(const PlayerController& p) const;
  bool Senses(const PlayerController& p);
  void NoteSighting(const PlayerController& p);
  void WriteCatchLine(const std::string& line);
  std::string SeenLine(const platform::Vector3& where) const;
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
  std::optional<platform::Vector3> lastSeenAt_;  // the player's position in the last frame it saw them
  std::optional<platform::Vector3> turnTo_;      // a heard noise it turns to face
  std::string lead_;                             // what it is following: "It heard the door"
  std::string catchLine_;
  platform::Ref<platform::GameObject> ownDoor_;  // the door it opened last: its noise is its own
  float heldAtDoorFor_ = 0;
  bool warnedWayPoints_ = false;
  bool warnedFootSteps_ = false;
};

}  // namespace game
