#pragma once
// A loading object with a fixed scene: every time it is shown it starts a new asynchronous load
// of sceneName, with the optional bar showing the raw load progress and then full, seen so for a
// frame before the switch.
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"

namespace game {

class loading : public platform::Component {
 public:
  // Scene values.
  std::string sceneName;
  platform::Ref<platform::Image> FillBar;  // optional

  void OnEnable() override;

 private:
  void Load();
};

}  // namespace game
