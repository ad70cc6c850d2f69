#pragma once
#include <cstdint>

namespace game {

// The kind of a care task; a care action reports the kind it has just done.
enum class TaskState : int32_t {
  None = 0,
  wash = 1,
  Fill = 2,  // no action reports it
  clean = 3,
  feed = 4,
  sleep = 5,
  sit = 6,
  lights = 7,
  dirty = 8,  // no action reports it
  PlayerSitting = 9,
  bookRead = 10,
  music = 11,
};

const char* TaskStateName(TaskState state);

}  // namespace game
