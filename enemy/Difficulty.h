#pragma once
// How hard the thing in the house is: the custom night's Difficulty choice (Calm, Restless,
// Nightmare), one row of values each. Restless is the house's usual enemy, with a chase a little
// faster than the sitter's 2.6 m/s walk.
#include <cstdint>

namespace game {

class Enemy;
class EnemyWake;

// The ids of the choice buttons, as stored under "Difficulity".
enum class Difficulty : uint8_t { calm = 0, restless = 1, nightmare = 2 };

struct EnemyTuning {
  float walkSpeed;      // m/s while it patrols and searches
  float chaseSpeed;     // m/s while it chases
  float hearingRadius;  // m of walking path over which it hears a noise of loudness 1
  float seeDistance;    // m
  float lostTime;       // s it keeps on after losing sight
  float startWait;      // s it stands still at a night's start and after every respawn
};

//                                        walk  chase hear  sight lost  wait
inline constexpr EnemyTuning kCalm{       1.6f, 2.3f, 2.0f,  8.0f, 1.0f, 20.0f};
inline constexpr EnemyTuning kRestless{   2.1f, 2.8f, 3.0f, 12.0f, 2.0f, 12.0f};
inline constexpr EnemyTuning kNightmare{  2.5f, 3.3f, 4.5f, 16.0f, 3.5f,  6.0f};

const EnemyTuning& TuningFor(Difficulty difficulty);
// The stored choice; Restless when none was made. An unknown value is logged and read as Restless.
Difficulty ChosenDifficulty();
const char* DifficultyName(Difficulty difficulty);

// Gives the enemy (and its start wait, when there is one) a row's values.
void ApplyTuning(const EnemyTuning& tuning, Enemy& enemy, EnemyWake* wake);

}  // namespace game
