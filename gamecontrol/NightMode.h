#pragma once
// How the chosen night is played, from the custom night's Mode choice ("Mode"): the story's one
// night, one long night through all five nights' task lists in one run, or practice with nothing
// else in the house.
#include <optional>

namespace game {

enum class NightMode { Story = 0, LongNight = 1, Practice = 2 };

// The stored choice; a value no choice has is logged and played as the story.
NightMode ChosenNightMode();

// On one long night the enemy wakes sooner and walks faster with every night of the run.
struct Wakefulness {
  float waitFactor = 1;      // times the night's own wait before it stirs
  float extraWalkSpeed = 0;  // metres per second on top of its walk
};
Wakefulness LongNightWakefulness(int night);

// The night one long night goes on to after `night` (a level index), or none after the last.
std::optional<int> LongNightNext(int night, int nightCount);

}  // namespace game
