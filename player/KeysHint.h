#pragma once
// The pause panel's line of keys, written from the player's key bindings each time it is shown,
// so a rebound key reads as it now is.
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace game {

class KeysHint : public platform::Component {
 public:
  platform::Ref<platform::Text> text;

  void OnEnable() override;
};

}  // namespace game
