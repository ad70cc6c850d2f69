#pragma once
// The view from inside a hiding place: the dark edges of the blanket or the lid around the gap the
// sitter looks out through, so it watches the room (and what comes into it) while it hides.
// Shown exactly while the sitter is hidden, however the hiding ends: leaving, a catch, a respawn.
#include "platform/core/Component.h"

namespace game {

class PlayerController;

class PeekView : public platform::Component {
 public:
  platform::Ref<PlayerController> player;
  platform::Ref<platform::GameObject> bedGap, chestGap;  // one frame per kind of place

  void Update() override;
};

}  // namespace game
