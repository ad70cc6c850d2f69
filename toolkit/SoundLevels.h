#pragma once
// The settings' music and effects levels ("Music", "Sound": 0..100, full when never set) and
// their on/off switches, applied to the mixer's music and effects buses. Scenes without a
// settings store leave the buses as the last scene set them.
//
//   PlayerPrefs::SetFloat(keys::kMusic, 40);
//   toolkit::ApplySoundLevels();   // the music bus plays at 0.4 from the next frame
namespace game::toolkit {

void ApplySoundLevels();

}  // namespace game::toolkit
