#pragma once
// A shape round the current task's target on screen: a ring that grows and shrinks with the
// glow's breath, so the target reads by its outline as well as by its warm light. Follows the int
// preference "TargetOutline" (1 when absent); hidden while the target is behind the view.
#include "platform/core/Component.h"

namespace platform {
class Image;
}

namespace game {

class GameControll;

class TaskTargetMarker : public platform::Component {
 public:
  platform::Ref<GameControll> controller;
  platform::Ref<platform::Image> ring;  // anchored at the bottom-left of a full-screen element

  void LateUpdate() override;

 private:
  const platform::GameObject* Target() const;
  float time_ = 0;
};

}  // namespace game
