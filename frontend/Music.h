#pragma once
// The persistent music object: the first one created in a run moves to the main camera and
// outlives every scene change; copies created later (a scene loaded again) remove themselves.
#include "platform/core/Component.h"

namespace game {

class Music : public platform::Component {
 public:
  static platform::Ref<Music> instance;

  void Awake() override;
};

}  // namespace game
