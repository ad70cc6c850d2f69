#pragma once
// What the sitter feels as the enemy nears: a heartbeat and a dark vignette that grow from
// `range` metres in, the caption "[footsteps close]" while it walks near, and the chase music
// (captioned "[chase music]") while it chases. Reads every enemy it is given and follows the
// nearest one that is in the house tonight.
#include <vector>

#include "platform/core/Component.h"

namespace platform {
class AudioSource;
class Image;
class Transform;
}  // namespace platform

namespace game {

class Enemy;

class FearCue : public platform::Component {
 public:
  std::vector<platform::Ref<Enemy>> enemies;
  platform::Ref<platform::Transform> sitter;
  platform::Ref<platform::Image> vignette;      // its alpha grows with closeness
  platform::Ref<platform::AudioSource> heartbeat;  // looping; its volume grows with closeness
  platform::Ref<platform::AudioSource> chaseMusic;  // looping; faded in while an enemy chases
  float range = 9;          // metres at which the cue begins
  float vignetteAlpha = 0.8f;  // at closeness 1
  float musicFade = 1.5f;   // seconds to fade the chase music fully in or out
  float captionCloseness = 0.45f;  // "[footsteps close]" from here on, while it walks

  void Update() override;
  // 0 with no enemy within range, 1 with one at the sitter's side.
  float closeness() const { return closeness_; }
  bool chased() const { return chased_; }

 private:
  void Measure();
  void ShowCloseness();
  void FadeChaseMusic();
  void Caption() const;
  float closeness_ = 0;
  bool chased_ = false;
  bool nearestWalks_ = false;
};

}  // namespace game
