/*
 * Maps each task kind to a string literal spelled like its enumerator, so the pointer stays valid
 * for the whole run.
 */
#include "night/TaskState.h"

namespace game {

const char* TaskStateName(TaskState state) {
  switch (state) {
    case TaskState::None: return "None";
    case TaskState::wash: return "wash";
    case TaskState::Fill: return "Fill";
    case TaskState::clean: return "clean";
    case TaskState::feed: return "feed";
    case TaskState::sleep: return "sleep";
    case TaskState::sit: return "sit";
    case TaskState::lights: return "lights";
    case TaskState::dirty: return "dirty";
    case TaskState::PlayerSitting: return "PlayerSitting";
    case TaskState::bookRead: return "bookRead";
    case TaskState::music: return "music";
  }
  // Reached by values outside the enumerators, such as a cast 12.
  return "unknown";
}

}  // namespace game
