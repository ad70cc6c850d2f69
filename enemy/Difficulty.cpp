/*
 * Turns the stored choice into a row of tuning values and copies that row into an enemy.
 * ChosenDifficulty tests the number before the cast, so the lookups get a known id.
 */
#include "enemy/Difficulty.h"

#include <string>

#include "enemy/Enemy.h"
#include "enemy/EnemyWake.h"
#include "common/PrefKeys.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/navigation/NavMeshAgent.h"

namespace game {

using namespace platform;

const EnemyTuning& TuningFor(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::calm: return kCalm;
    case Difficulty::nightmare: return kNightmare;
    case Difficulty::restless: break;
  }
  return kRestless;
}

const char* DifficultyName(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::calm: return "Calm";
    case Difficulty::nightmare: return "Nightmare";
    case Difficulty::restless: break;
  }
  return "Restless";
}

Difficulty ChosenDifficulty() {
  // The default is passed because a plain read of an absent key gives 0, which is Calm.
  int stored = PlayerPrefs::GetInt(keys::kDifficulity, int(Difficulty::restless));
  if (stored >= int(Difficulty::calm) && stored <= int(Difficulty::nightmare)) return Difficulty(stored);
  Debug::LogWarning("Difficulity " + std::to_string(stored) + " is none of the choices; playing Restless");
  return Difficulty::restless;
}

void ApplyTuning(const EnemyTuning& tuning, Enemy& enemy, EnemyWake* wake) {
  enemy.walkSpeed = tuning.walkSpeed;
  enemy.chaseSpeed = tuning.chaseSpeed;
  enemy.closeDistance = tuning.hearingRadius;
  enemy.seeDistance = tuning.seeDistance;
  enemy.lostTime = tuning.lostTime;
  // Sets the agent now instead of at the enemy's next Update. If the agent is still unset,
  // Enemy::Awake copies the new walkSpeed when it takes it.
  if (NavMeshAgent* agent = enemy.agent.Get()) agent->speed = tuning.walkSpeed;
  if (wake) wake->delay = tuning.startWait;
}

}  // namespace game
