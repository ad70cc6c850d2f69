#pragma once
// A scene button in the world: tapping its collider loads the scene named like its object.
#include "platform/core/Component.h"

namespace game {

class MenuButton : public platform::Component {
 public:
  void OnMouseDown() override;
};

}  // namespace game
