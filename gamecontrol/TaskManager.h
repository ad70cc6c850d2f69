#pragma once
#include "platform/core/GameObject.h"

namespace game {

class TaskManager : public platform::Component {
 public:
  int32_t levelNumber = 0;
  int32_t tasknumber = 0;
  // Compares the selected level with its own; has no further effect.
  void BabyVanish();
};

}  // namespace game
