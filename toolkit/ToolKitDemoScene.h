#pragma once
// A small settings screen that shows the toolkit at work: sound and music switches, a quality
// row and a sound-volume slider. "SoundSwitch" and "MusicSwitch" toggle the stored switches
// through the toolbox; "Quality0".."Quality3" choose the quality level.
namespace platform {
class Scene;
}

namespace game::toolkit {

void BuildSettingsDemoScene(platform::Scene& scene);

}  // namespace game::toolkit
