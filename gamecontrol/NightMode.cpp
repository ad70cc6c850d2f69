#include "gamecontrol/NightMode.h"

#include <algorithm>

#include "common/PrefKeys.h"
#include "gamecontrol/StoredChoice.h"

namespace game {

NightMode ChosenNightMode() { return NightMode(StoredChoice(keys::kMode, int(NightMode::Practice) + 1, "the story")); }

Wakefulness LongNightWakefulness(int night) {
  // The run has already kept the sitter up: from the second night on it stirs sooner each night.
  constexpr Wakefulness kByNight[] = {{1.0f, 0.0f}, {0.6f, 0.0f}, {0.5f, 0.1f}, {0.4f, 0.2f}, {0.3f, 0.3f}};
  return kByNight[std::clamp(night, 0, 4)];
}

std::optional<int> LongNightNext(int night, int nightCount) {
  if (night < 0 || night + 1 >= nightCount) return std::nullopt;
  return night + 1;
}

}  // namespace game
