#pragma once
// Marks the sitter in use: `mark` is shown while the settings store's selected character is
// `index`.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class ChosenMark : public platform::Component {
 public:
  // Scene values.
  int index = 0;
  platform::Ref<platform::GameObject> mark;

  void Update() override;
};

}  // namespace game
