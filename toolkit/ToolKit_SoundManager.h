#pragma once
// The settings toolkit's audio: the music source with the menu clip, one effect source per
// effect clip, and the icons of the sound and music switches. Whether music and sound are on is
// read from the store of ToolKit_ToolBox::Instance.
//
//   sound.Sound_Manager_Play_Sound(0);   // button click (also game over and win)
//   sound.Sound_Manager_Play_Sound(2);   // start of a game
//   sound.Sound_Manager_Play_Music();    // menu music
#include <array>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/ui/Image.h"

namespace game {

class ToolKit_SoundManager : public platform::Component {
 public:
  platform::ClipRef SoundManager_MenuMusicClip;
  // Held for the scene; nothing here plays them.
  platform::ClipRef SoundManager_GamePlayMusicClip, SoundManager_GameCompleteMusicClip,
      SoundManager_GameOverMusicClip;
  platform::Ref<platform::AudioSource> SoundManager_Music_AudioSource;
  // Effect clip i plays on effect source i.
  std::vector<platform::ClipRef> SoundManager_SoundClips;
  std::vector<platform::Ref<platform::AudioSource>> SoundManager_Sound_AudioSource;
  platform::Ref<platform::Image> Sound_Manager_Sound_Image, Sound_Manager_Music_Image;
  // Index 0 = off icon, 1 = on icon.
  std::array<platform::SpritePtr, 2> Sound_Manager_Sound_On_Off_Btn_Image, Sound_Manager_Music_On_Off_Btn_Image;

  void Start() override;

  void Sound_Manager_Check_Sound_Status();
  void Sound_Manager_Play_Music();
  void Sound_Manager_Pause_Music();
  void Sound_Manager_Stop_Music();
  void Sound_Manager_Play_Sound(int id);
  void Sound_Manager_Stop_Sound(int id);
  void Sound_Manager_Pause_Sound(int id);
  void Sound_Manager_Music_On_Off_Btn();
  void Sound_Manager_Sound_On_Off_Btn();

 private:
  using Operation = void (platform::AudioSource::*)();
  void Music(Operation operation);
  void Sound(int id, Operation operation);
};

}  // namespace game

// The switches mute by volume: the status check sets the mixer's music and effects buses from the
// stored levels and switches (every effect in the scene, not only these sources), then sets the
// sources' volumes to 0 or 1 and swaps the icons, while playback goes on. That second part does
// nothing when either icon is missing, so scenes without switch buttons keep their volumes. Every operation does nothing
// while its switch is off, not even stop or pause. The two *_On_Off_Btn handlers flip only the
// in-memory switch; the toolbox handlers store it.
