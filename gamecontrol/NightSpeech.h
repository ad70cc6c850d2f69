#pragma once
// Speaks the instructions of the night being played when the scene wakes. Synthesis is the
// slowest part of building the house, and a scene plays one night (the next night loads it
// again), so the other nights' tasks keep no clip.
#include "platform/core/Component.h"

namespace game {
class GameControll;
}

namespace game {

class NightSpeech : public platform::Component {
 public:
  platform::Ref<GameControll> controller;

  void Awake() override;
};

}  // namespace game
