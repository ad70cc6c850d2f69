#pragma once
// For scene builders: the settings toolkit as most scenes want it. One "ToolKit" object holds the
// toolbox, the store, the sound manager and the share component, wired together; its children
// "Music" and "Sound 0".."Sound 2" hold the audio sources with the game's clips (effect 0 the
// button click, 1 a soft pick-up, 2 the start of a night; the menu lullaby on the music source).
//
//   ToolKitRig kit = toolkit::AddToolKit(scene);
//   button.onClick.Add(Ref<ToolKit_ToolBox>(kit.toolBox), &ToolKit_ToolBox::ToolBox_Sound_On_Off);
//
// The switch icons are left empty: a scene with switch buttons sets Sound_Manager_Sound_Image,
// Sound_Manager_Music_Image and their sprites (see AddSwitchIcon).
#include "platform/core/Scene.h"
#include "toolkit/ToolKit_ToolBox.h"

namespace platform {
class Button;
}

namespace game::toolkit {

struct ToolKitRig {
  ToolKit_ToolBox& toolBox;
  ToolKit_DB& db;
  ToolKit_SoundManager& soundManager;
  ToolKit_Share& share;
};

ToolKitRig AddToolKit(platform::Scene& scene);

// Puts an icon image on `button` and gives the sound manager's switch its two sprites: the
// speaker for the sound switch, the note for the music switch (grey when off).
enum class Switch { Sound, Music };
void AddSwitchIcon(ToolKit_SoundManager& sound, platform::Button& button, Switch which);

}  // namespace game::toolkit
