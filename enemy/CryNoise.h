#pragma once
// The baby starting to cry is heard where the crying source is. Only the start: a cry that goes
// on would keep the enemy at the crib for as long as it lasts.
#include "platform/core/Component.h"

namespace platform {
class AudioSource;
}

namespace game {

class CryNoise : public platform::Component {
 public:
  platform::Ref<platform::AudioSource> cry;

  void Update() override;

 private:
  bool crying_ = false;
};

}  // namespace game
