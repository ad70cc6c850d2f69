#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"

namespace game {

// A knock on hard contacts (faster than 2 units per second).
class CollideEvent : public platform::Component {
 public:
  platform::ClipRef collideSound;

  void OnCollisionEnter(const platform::Collision& collision) override;
};

}  // namespace game
