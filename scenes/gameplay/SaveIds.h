#pragma once
// The house's ids in the save file, one table for every file that gives an object an
// ObjectSaveID. Saves on players' machines name these numbers: never renumber one.
#include <cstdint>

namespace scenes::save_ids {

inline constexpr int32_t kBottle = 101;
inline constexpr int32_t kLivingRoomKey = 102;
inline constexpr int32_t kNappy = 103;
inline constexpr int32_t kSmallKey = 104;
inline constexpr int32_t kMusicSheet = 105;

// The five doors, in the order KitchenDoor, NurseryDoor, LivingDoor, BedroomDoor, ClosetDoor.
constexpr int32_t Door(int index) { return 201 + index; }
// The bedroom door's padlocks, top first.
constexpr int32_t Padlock(int index) { return 211 + index; }
// The kitchen puzzle's nine tiles.
constexpr int32_t PuzzleTile(int index) { return 300 + index; }
// The creaking board that calls the enemy, one per night.
constexpr int32_t CreakingBoard(int level) { return 400 + level; }

}  // namespace scenes::save_ids
