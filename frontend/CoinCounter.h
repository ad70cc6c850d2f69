#pragma once
// Shows the settings store's coin balance, kept current every frame (coins arrive from rewarded
// videos and go on sitters).
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace game {

class CoinCounter : public platform::Component {
 public:
  platform::Ref<platform::Text> label;  // scene value

  void Update() override;
};

}  // namespace game
