#pragma once
// The kinds of saveable objects; the number is what the scene authors.
#include <cstdint>

namespace game {

enum class ObjectType : int32_t {
  item = 0,
  door = 1,
  switchable = 2,
  puzzle = 3,
  locks = 4,
  triggerEvent = 5,
};

}  // namespace game
