#pragma once
// A thing that makes a noise where it lands: a contact faster than a knock is heard there.
#include <string>

#include "enemy/Noise.h"
#include "platform/core/Component.h"

namespace game {

class LandingNoise : public platform::Component {
 public:
  std::string what = "something fall";  // after "It heard ": "the bottle drop"
  float loudness = kLoudness.itemLanding;

  void OnCollisionEnter(const platform::Collision& collision) override;
};

}  // namespace game
