#pragma once
// The ears of the scene, on the main camera: 3D sources are placed and faded relative to it.
// Also holds the master volume of everything heard.
//
//   camera.AddComponent<AudioListener>();
//   AudioListener::SetVolume(PlayerPrefs::GetFloat("Volume", 1.0f));
#include "platform/core/Component.h"

namespace platform {

class AudioListener : public Component {
 public:
  // Master volume 0..1 of the running engine; it outlives scene loads.
  static float volume();
  static void SetVolume(float volume);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace platform
