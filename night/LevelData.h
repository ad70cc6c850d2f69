#pragma once
// The level table authored in the gameplay scene: one ordered task list per level index.
#include <string>
#include <vector>

#include "night/TaskState.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"

namespace game {

struct Tasks {
  TaskState taskState = TaskState::None;
  std::string taskdes;                    // shown while the task is current
  int32_t posIndex = 0;                   // babyPos entry where the baby reappears after a vanish
  bool babyVanish = false;                // completing it makes the baby vanish
  bool LightOn = false;                   // switch-ons are refused while it is current
  bool DetectorOn = false;                // completing it shows the Detector
  platform::ClipRef audioclip;            // spoken instruction, may be absent
  platform::Ref<platform::GameObject> glow;  // highlight, may be absent
  platform::Ref<platform::Transform> Rot;    // where the player is turned to, may be absent
};

struct LevelData {
  std::vector<Tasks> tasks;
};

struct Levelmanger {
  std::vector<LevelData> levelData;

  // Entry `task` of level `level`, or nullptr when either index is outside the table.
  const Tasks* Find(int level, int task) const;
  Tasks* Find(int level, int task);
  int TaskCount(int level) const;
};

}  // namespace game
