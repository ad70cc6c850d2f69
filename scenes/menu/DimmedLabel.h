#pragma once
// Fades a button's label while the button cannot be pressed (continue without a saved night),
// since the renderer tints only the button's backing.
#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace scenes {

class DimmedLabel : public platform::Component {
 public:
  // Scene values.
  platform::Ref<platform::Button> button;
  platform::Ref<platform::Text> label;

  void Update() override;
};

}  // namespace scenes
