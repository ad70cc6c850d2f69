/*
 * Fills in spoken clips, made from the task text, for the night selected in the prefs; tasks that
 * already have a clip or have no text stay as they are.
 */
#include "scenes/gameplay/NightSpeech.h"

#include "gamecontrol/GameControll.h"
#include "gamecontrol/PrefKeys.h"
#include "platform/audio/Speech.h"
#include "platform/core/Prefs.h"

namespace scenes {

void NightSpeech::Awake() {
  game::GameControll* c = controller.Get();
  if (!c) return;
  int night = platform::PlayerPrefs::GetInt(game::keys::kSelectedLevel);
  std::vector<game::LevelData>& nights = c->Levelmanger.levelData;
  // With five nights, 0 to 4 pass; any other stored value leaves the tasks untouched.
  if (night < 0 || night >= int(nights.size())) return;
  for (game::Tasks& task : nights[size_t(night)].tasks)
    if (!task.audioclip && !task.taskdes.empty()) task.audioclip = platform::Speech::Clip(task.taskdes);
}

}  // namespace scenes
