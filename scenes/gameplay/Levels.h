#pragma once
// The five nights: each an ordered list of care tasks with its words, spoken instruction and
// highlight, and the objects that belong to that night only (shown by the controller).
#include <vector>

#include "platform/core/GameObject.h"

namespace game {
class GameControll;
}

namespace scenes {

struct Props;

struct LevelRoots {
  std::vector<platform::Ref<platform::GameObject>> roots;  // one per level index
};

LevelRoots BuildLevels(platform::Scene& scene, game::GameControll& controller, Props& props);

}  // namespace scenes
