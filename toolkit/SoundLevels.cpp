/*
 * Works out the volume of two mixer buses from the stored levels and the settings store's
 * switches; a switch that is off gives 0 whatever the level.
 */
#include "toolkit/SoundLevels.h"

#include <cmath>

#include "common/PrefKeys.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Prefs.h"
#include "toolkit/ToolKit_ToolBox.h"

namespace game::toolkit {

using namespace platform;

namespace {
// A stored 40 gives 0.4. A missing key or a value that is not finite gives full volume.
float StoredLevel(const char* key) {
  if (!PlayerPrefs::HasKey(key)) return 1.0f;
  float level = PlayerPrefs::GetFloat(key) / 100.0f;
  return std::isfinite(level) ? level : 1.0f;
}
}  // namespace

void ApplySoundLevels() {
  ToolKit_DB* db = ToolKit_ToolBox::CurrentDB();
  if (!db) return;
  AudioSystem& audio = AudioSystem::Current();
  audio.SetBusVolume(AudioBus::Effects, db->DB_Sound_On_Off ? StoredLevel(keys::kSound) : 0.0f);
  audio.SetBusVolume(AudioBus::Music, db->DB_Music_On_Off ? StoredLevel(keys::kMusic) : 0.0f);
}

}  // namespace game::toolkit
