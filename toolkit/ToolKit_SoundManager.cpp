/*
 * Plays, pauses and stops the menu music and the indexed effects, and keeps source volumes and
 * switch icons in line with the settings store. The public operations pass an AudioSource member
 * function to Music or Sound, which check the switch, find the source, set its clip and then call
 * that function. Start and both switch handlers run the same status check.
 */
#include "toolkit/ToolKit_SoundManager.h"

#include <string>

#include "platform/core/Log.h"
#include "toolkit/SoundLevels.h"
#include "toolkit/ToolKit_ToolBox.h"

namespace game {

using namespace platform;

namespace {
// Switches off when the scene has no toolbox or store: silence is the safe fallback.
bool MusicOn() {
  ToolKit_DB* db = ToolKit_ToolBox::CurrentDB();
  return db && db->DB_Music_On_Off;
}
bool SoundOn() {
  ToolKit_DB* db = ToolKit_ToolBox::CurrentDB();
  return db && db->DB_Sound_On_Off;
}

void ShowSwitch(Image& icon, const std::array<SpritePtr, 2>& sprites, bool on) { icon.sprite = sprites[on ? 1 : 0]; }
}  // namespace

void ToolKit_SoundManager::Start() { Sound_Manager_Check_Sound_Status(); }

void ToolKit_SoundManager::Sound_Manager_Check_Sound_Status() {
  // Runs before the icon test so that the mixer levels are applied even in a scene without switch
  // icons.
  toolkit::ApplySoundLevels();
  Image* soundIcon = Sound_Manager_Sound_Image.Get();
  Image* musicIcon = Sound_Manager_Music_Image.Get();
  if (!soundIcon || !musicIcon) return;

  bool music = MusicOn();
  if (AudioSource* source = SoundManager_Music_AudioSource.Get()) source->volume = music ? 1.0f : 0.0f;
  ShowSwitch(*musicIcon, Sound_Manager_Music_On_Off_Btn_Image, music);

  bool sound = SoundOn();
  for (const Ref<AudioSource>& effect : SoundManager_Sound_AudioSource)
    if (AudioSource* source = effect.Get()) source->volume = sound ? 1.0f : 0.0f;
  // With no effect sources listed, the sound icon stays as the scene left it.
  if (!SoundManager_Sound_AudioSource.empty()) ShowSwitch(*soundIcon, Sound_Manager_Sound_On_Off_Btn_Image, sound);
}

void ToolKit_SoundManager::Music(Operation operation) {
  // The switch is tested before the source, so a missing source is logged only while music is on.
  if (!MusicOn()) return;
  AudioSource* source = SoundManager_Music_AudioSource.Get();
  if (!source) {
    Debug::LogError("ToolKit_SoundManager: the music source is not set on " + name());
    return;
  }
  // The clip is set before each operation, so Play starts the menu clip whatever the source held
  // before.
  source->SetClip(SoundManager_MenuMusicClip);
  (source->*operation)();
}

void ToolKit_SoundManager::Sound(int id, Operation operation) {
  if (!SoundOn()) return;
  // Clip and source are paired by index, so id must fit both lists: with 3 clips and 2 sources, id
  // 2 is logged and refused.
  if (id < 0 || id >= int(SoundManager_SoundClips.size()) || id >= int(SoundManager_Sound_AudioSource.size())) {
    Debug::LogError("ToolKit_SoundManager: no sound effect " + std::to_string(id) + " (" +
                    std::to_string(SoundManager_SoundClips.size()) + " clips, " +
                    std::to_string(SoundManager_Sound_AudioSource.size()) + " sources)");
    return;
  }
  AudioSource* source = SoundManager_Sound_AudioSource[id].Get();
  if (!source) {
    Debug::LogError("ToolKit_SoundManager: effect source " + std::to_string(id) + " is not set on " + name());
    return;
  }
  source->SetClip(SoundManager_SoundClips[id]);
  (source->*operation)();
}

void ToolKit_SoundManager::Sound_Manager_Play_Music() { Music(&AudioSource::Play); }
void ToolKit_SoundManager::Sound_Manager_Pause_Music() { Music(&AudioSource::Pause); }
void ToolKit_SoundManager::Sound_Manager_Stop_Music() { Music(&AudioSource::Stop); }
void ToolKit_SoundManager::Sound_Manager_Play_Sound(int id) { Sound(id, &AudioSource::Play); }
void ToolKit_SoundManager::Sound_Manager_Stop_Sound(int id) { Sound(id, &AudioSource::Stop); }
void ToolKit_SoundManager::Sound_Manager_Pause_Sound(int id) { Sound(id, &AudioSource::Pause); }

// Flips the switch first, so the check that follows shows the new state. Without a store it only
// warns, and the check then treats music as off.
void ToolKit_SoundManager::Sound_Manager_Music_On_Off_Btn() {
  if (ToolKit_DB* db = ToolKit_ToolBox::CurrentDB()) db->DB_Music_On_Off = !db->DB_Music_On_Off;
  else Debug::LogWarning("ToolKit_SoundManager: no settings store in this scene");
  Sound_Manager_Check_Sound_Status();
}

// Works like the music handler: with no store, the check sets the effect sources to volume 0.
void ToolKit_SoundManager::Sound_Manager_Sound_On_Off_Btn() {
  if (ToolKit_DB* db = ToolKit_ToolBox::CurrentDB()) db->DB_Sound_On_Off = !db->DB_Sound_On_Off;
  else Debug::LogWarning("ToolKit_SoundManager: no settings store in this scene");
  Sound_Manager_Check_Sound_Status();
}

}  // namespace game
