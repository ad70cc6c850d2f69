/*
 * On waking, gives the selected night's tasks a spoken clip made from their text, unless they
 * already have a clip.
 */
#include "gamecontrol/NightSpeech.h"

#include "common/PrefKeys.h"
#include "gamecontrol/GameControll.h"
#include "platform/audio/Speech.h"
#include "platform/core/Prefs.h"

namespace game {

void NightSpeech::Awake() {
  GameControll* c = controller.Get();
  if (!c) return;
  int night = platform::PlayerPrefs::GetInt(keys::kSelectedLevel);
  std::vector<LevelData>& nights = c->Levelmanger.levelData;
  // With five nights, a stored 5 or -1 ends here and no task changes.
  if (night < 0 || night >= int(nights.size())) return;
  for (Tasks& task : nights[size_t(night)].tasks)
    if (!task.audioclip && !task.taskdes.empty()) task.audioclip = platform::Speech::Clip(task.taskdes);
}

}  // namespace game
