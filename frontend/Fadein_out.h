#pragma once
// A fade panel that hides itself 1.5 s after each time it is shown.
#include "platform/core/Component.h"

namespace game {

class Fadein_out : public platform::Component {
 public:
  void OnEnable() override;

 private:
  platform::Routine HideLater();
};

}  // namespace game
