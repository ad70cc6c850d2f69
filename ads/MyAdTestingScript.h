#pragma once
// A notice that hides itself: 2 s after it is shown when ads are removed, otherwise 4 s after.
// It makes no ad call.
#include "platform/core/Component.h"

namespace game {

class MyAdTestingScript : public platform::Component {
 public:
  void OnEnable() override;

 private:
  platform::Routine AdComing();
};

}  // namespace game
