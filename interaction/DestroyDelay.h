#pragma once
#include "platform/core/GameObject.h"

namespace game {

// Removes its object `destroyDelay` seconds after it starts.
class DestroyDelay : public platform::Component {
 public:
  float destroyDelay = 0;

  void Start() override;

 private:
  platform::Routine DestroyAfterDelay();
};

}  // namespace game
