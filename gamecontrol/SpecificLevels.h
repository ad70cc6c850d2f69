#pragma once
#include <vector>

#include "platform/core/GameObject.h"

namespace game {

// Baby positions authored per level; the controller keeps a reference, nothing reads it.
class SpecificLevels : public platform::Component {
 public:
  std::vector<platform::Ref<platform::Transform>> babyPos;
};

}  // namespace game
