#pragma once
// The scare when a catch begins: the screen flashes three times over a second, never faster
// than three flashes a second, and not at all when the preference "ReducedFlashing" is 1.
#include <vector>

#include "platform/core/Component.h"

namespace platform {
class Image;
}

namespace game {

class Enemy;

class CatchScare : public platform::Component {
 public:
  std::vector<platform::Ref<Enemy>> enemies;
  platform::Ref<platform::Image> flash;  // full screen; its alpha is the flash
  float flashAlpha = 0.85f;

  static constexpr int kFlashes = 3;
  static constexpr float kPeriod = 1.0f / 3.0f + 0.01f;  // a little over a third of a second apart
  static constexpr float kOn = 0.1f;                    // each flash lasts this long

  void Update() override;
  // Seconds since the last catch began; negative before any.
  float sinceCatch() const { return sinceCatch_; }

 private:
  bool CatchBegan();
  bool catching_ = false;
  float sinceCatch_ = -1;
};

}  // namespace game
