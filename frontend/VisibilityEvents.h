#pragma once
// Calls bound by the scene when its object is shown and when it is hidden: the ad or the music
// that belongs to a screen comes and goes with it.
#include "platform/core/Component.h"
#include "platform/core/EventList.h"

namespace game {

class VisibilityEvents : public platform::Component {
 public:
  platform::EventList onShown, onHidden;

  void OnEnable() override { onShown.Invoke(); }
  void OnDisable() override { onHidden.Invoke(); }
};

}  // namespace game
