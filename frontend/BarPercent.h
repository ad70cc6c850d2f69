#pragma once
// The percentage beside a progress bar: follows the bar's fill each frame, after the loaders
// have moved it.
#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class BarPercent : public platform::Component {
 public:
  platform::Ref<platform::Image> bar;
  platform::Ref<platform::Text> label;

  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override;
};

}  // namespace game
