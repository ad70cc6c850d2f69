#pragma once
// An offer pop-up: close() flips it between open and closed through the animator's bool "pop".
// With everything unlocked there is nothing to offer, so it hides itself at start.
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"

namespace game {

class Popuphelper : public platform::Component {
 public:
  bool show = false;  // the pop-up's open state
  // Scene value.
  platform::Ref<platform::Animator> anim;

  void Start() override;
  void close();
};

}  // namespace game
